/*
 * Reads and writes the current world's clock, found anew on each call, so reading a time while no
 * World exists throws std::logic_error. Times accumulate as double and are narrowed to float only
 * on return.
 */
#include "engine/core/time.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

#include <cmath>

namespace engine {
namespace {
Clock& CurrentClock() { return World::Current().GetClock(); }
}  // namespace

float Time::DeltaTime() {
    const Clock& clock = CurrentClock();
    return clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime;
}
float Time::UnscaledDeltaTime() { return CurrentClock().unscaledDeltaTime; }
float Time::FixedDeltaTime() { return CurrentClock().fixedDeltaTime; }
float Time::ScaledTime() { return static_cast<float>(CurrentClock().scaledTime); }
float Time::UnscaledTime() { return static_cast<float>(CurrentClock().unscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(CurrentClock().realTime); }
float Time::FixedTime() { return static_cast<float>(CurrentClock().fixedTime); }
float Time::TimeScale() { return CurrentClock().timeScale; }
int64_t Time::FrameCount() { return CurrentClock().frameCount; }
int Time::TargetFrameRate() { return CurrentClock().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { CurrentClock().targetFrameRate = framesPerSecond; }

void Time::SetTimeScale(float scale) {
    // The negated comparison also catches NaN, for which scale >= 0 is false; positive infinity
    // needs the second test. A rejected value leaves the old scale in force.
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::Error("Time.timeScale is out of range. The value must be zero or positive.");
        return;
    }
    CurrentClock().timeScale = scale;
}

}  // namespace engine
