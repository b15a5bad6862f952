/*
 * Reads the levels' fields by key and answers look-ups by index, with a fallback entry for a wrong
 * one.
 */
#include "minigames/pipes/PipesSettings.h"

#include "platform/Log.h"

namespace tp {

void PipesSettings::PipeLevel::Fields(FieldReader& f) {
    f("m_foldout", m_foldout);
    f("tutorial", tutorial);
    f("DataSheetName", DataSheetName);
    f("BackgroundName", BackgroundName);
    f("HeroAndGirl", HeroAndGirl);
    f("Prolog", Prolog);
}

const PipesSettings::PipeLevel& PipesSettings::GetLevel(int idx) const {
    if (idx >= 0 && idx < static_cast<int>(PipeLevels.size())) return PipeLevels[static_cast<size_t>(idx)];
    Log::Error("PIPES SETTINGS: Wrong ID: " + std::to_string(idx));
    if (!PipeLevels.empty()) return PipeLevels.front();
    // Being static, the default level outlives the call, so the returned reference stays valid.
    static const PipeLevel defaults;
    Log::Error("PIPES SETTINGS: no levels, playing a generated maze");
    return defaults;
}

}  // namespace tp
