/*
 * Finds a level by index; the returned pointer leads into Levels, so it holds only while that list
 * stays unchanged.
 */
#include "minigames/scissors/ScissorsSettings.h"

#include "platform/Log.h"

namespace tp {

const ScissorsSettings::ScissorsLevel* ScissorsSettings::GetLevel(int idx) const {
    if (idx >= 0 && idx < static_cast<int>(Levels.size())) return &Levels[static_cast<size_t>(idx)];
    Log::Error("SCISSORS SETTINGS: Wrong ID: " + std::to_string(idx));
    return Levels.empty() ? nullptr : &Levels.front();
}

}  // namespace tp
