/*
 * Bounds-checked lookup of painter levels; the returned pointer aims into the Levels vector, so
 * changing that list can invalidate it.
 */
#include "minigames/painter/PainterSettings.h"

#include "platform/Log.h"

namespace tp {

const PainterSettings::PainterLevel* PainterSettings::GetLevel(int idx) const {
    if (idx >= 0 && idx < static_cast<int>(Levels.size())) return &Levels[static_cast<size_t>(idx)];
    Log::Error("Painter SETTINGS: Wrong ID: " + std::to_string(idx));
    return Levels.empty() ? nullptr : &Levels.front();
}

}  // namespace tp
