#pragma once
/// Frame clocks of the running world. Game time runs at the time scale (0 freezes game-time
/// waits, tweens and physics); unscaled and real time do not. Headless runs use a fixed frame time.
#include <cstdint>

namespace tp {

class Time {
public:
    /// Seconds of game time of the current frame (frame time × time scale).
    static float DeltaTime();
    static float UnscaledDeltaTime();
    /// Game seconds since start (scaled).
    static double GameTime();
    /// Unscaled seconds since start, excluding time spent in the background.
    static double UnscaledTime();
    /// Wall seconds since start, including pauses in the background.
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    /// The physics step, 0.02 s.
    static constexpr float FixedDeltaTime() { return 0.02f; }
    static int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    /// Game seconds since the active scene was loaded.
    static double TimeSinceLevelLoad();
};

}  // namespace tp
