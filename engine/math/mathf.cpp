/*
 * Scalar blending, stepping, wrapping and rounding on floats, stateless apart from the velocity
 * that SmoothDamp's caller keeps between calls. Clamped blends send their parameter through
 * Clamp01, the angle functions reduce to Repeat over 360 degrees, and the float-to-int forms round
 * first and then share one saturating conversion.
 */
#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>

namespace engine::Mathf {
namespace {
// float -> int without the undefined behaviour of an out-of-range conversion.
int SaturateToInt(float value) {
    // NaN fails both range comparisons below, so it has to be caught before the cast.
    if (std::isnan(value)) return 0;
    // 2^31 is exactly representable; every float below it converts safely.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
}  // namespace

float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
    // Avoids 0 / 0. A reversed range still works: (10, 0, 2.5) gives -7.5 / -10 = 0.75.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    // A negative maxDelta never passes this test, so the step below then moves away from target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic has zero slope at both ends; t = 0.25 becomes 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // floor, unlike truncation, wraps negative t upwards: (-30, 360) gives 330. Clamp absorbs
    // rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    // One period is there and back: t = 5 with length 3 stays 5 here, then gives 3 - 2 = 1.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    // From 10 to 350 this is 340, which becomes -20 below.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

bool Approximately(float a, float b) {
    // The comparison is strict, so the absolute term is what makes 0 equal 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), kEpsilon * 8.0f);
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// nearbyint rounds in the current mode, which is round-to-nearest-even; std::round would round half away.
float Round(float value) { return std::nearbyint(value); }

int RoundToInt(float value) { return SaturateToInt(std::nearbyint(value)); }

int FloorToInt(float value) { return SaturateToInt(std::floor(value)); }

int CeilToInt(float value) { return SaturateToInt(std::ceil(value)); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // The spring chases a target at most maxChange away; the real one is kept for the overshoot
    // test.
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never pass the original target: stop on it instead of oscillating around it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

}  // namespace engine::Mathf
