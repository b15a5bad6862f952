#pragma once
/// The flappy game's state carried across scene loads and in-place restarts: the difficulty (pipes
/// released in flight), the release timer and the place of death. The game manager makes one on
/// its first frame and keeps it for the run; the game-over panel resets it.
#include "platform/Math.h"

namespace tp {

struct FlappyStateContainer {
    static constexpr float TIME_TO_SPAWN_MAX = 3.0f;
    /// Pipes released while the fish flies; sets the interval and the speed.
    int PipeSpawned = 0;
    /// Seconds between the last release and the next.
    float TimeToSpawn = TIME_TO_SPAWN_MAX;
    /// Seconds since the last release.
    float TimeCurrent = 0.0f;
    /// Where the fish died.
    Vec2 LastPosition{};

    void Reset() { *this = FlappyStateContainer{}; }
};

}  // namespace tp
