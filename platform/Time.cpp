/*
 * Forwards reads and writes to the clock of the current world, so the values change with the world
 * that is current; with none, reads come from a default clock and the setters do nothing.
 */
#include "platform/Time.h"

#include "platform/World.h"

namespace tp {
namespace {
const World::Clock& C() {
    static const World::Clock none;
    World* w = World::Current();
    return w ? w->GetClock() : none;
}
}  // namespace

float Time::DeltaTime() { return C().deltaTime; }
float Time::UnscaledDeltaTime() { return C().unscaledDeltaTime; }
double Time::GameTime() { return C().gameTime; }
double Time::UnscaledTime() { return C().unscaledTime; }
double Time::RealtimeSinceStartup() { return C().realTime; }
float Time::TimeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) {
    // A negative scale is stored as 0, so game time can freeze but not run backwards: -0.5 becomes
    // 0.
    if (World* w = World::Current()) w->GetClock().timeScale = scale < 0.0f ? 0.0f : scale;
}
int64_t Time::FrameCount() { return C().frameCount; }
int Time::TargetFrameRate() { return C().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) {
    if (World* w = World::Current()) w->GetClock().targetFrameRate = fps;
}
double Time::TimeSinceLevelLoad() { return C().gameTime - C().levelLoadTime; }

}  // namespace tp
