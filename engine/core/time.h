#pragma once

#include <cstdint>

namespace engine {

// The world's clocks, advanced once per frame by World::Step. Game time is scaled by the time
// scale (0 stops it); unscaled time follows the frame delta; real time is the wall clock of the run
// (the virtual clock in tests and headless play). Deltas are capped at MaximumDeltaTime.
struct Clock {
    double scaledTime = 0.0;
    double unscaledTime = 0.0;
    double realTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

// Static view of the current world's clock.
class Time final {
public:
    // Inside FixedUpdate this is the fixed step, as the engine did.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static float ScaledTime();
    static float UnscaledTime();
    static float RealtimeSinceStartup();
    static float FixedTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
