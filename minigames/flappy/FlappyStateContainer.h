#pragma once
/// The flappy games' state carried over an in-place restart: difficulty, spawn timer and the place
/// of death. The game manager makes one on its first frame and keeps it for the run.
#include "platform/Math.h"

namespace tp {

struct FlappyStateContainer {
    static constexpr float TIME_TO_SPAWN_MAX = 3.0f;
    /// Pipes released while the fish flies.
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
