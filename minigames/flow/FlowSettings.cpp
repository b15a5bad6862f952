/*
 * Reads a level entry's fields by name and looks levels up by index, answering a bad index with a
 * logged fallback level instead of failing.
 */
#include "minigames/flow/FlowSettings.h"

#include "platform/Log.h"

namespace tp {

void FlowSettings::FlowLevel::Fields(FieldReader& f) {
    f("m_foldout", m_foldout);
    f("tutorial", tutorial);
    f("DataSheetName", DataSheetName);
    f("BackgroundName", BackgroundName);
    f("HeroAndGirl", HeroAndGirl);
}

const FlowSettings::FlowLevel& FlowSettings::GetLevel(int index) const {
    if (index >= 0 && index < static_cast<int>(FlowLevels.size())) return FlowLevels[static_cast<size_t>(index)];
    Log::Error("FLOW SETTINGS: Wrong ID: " + std::to_string(index));
    if (!FlowLevels.empty()) return FlowLevels.front();
    // Static, so the reference handed out stays valid after the call returns.
    static const FlowLevel defaults;
    Log::Error("FLOW SETTINGS: no levels, playing an empty one");
    return defaults;
}

}  // namespace tp
