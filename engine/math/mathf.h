#pragma once

#include <limits>

namespace engine {

// Scalar helpers with the engine's float semantics. Angles are in degrees.
namespace Mathf {

inline constexpr float kPI = 3.14159274f;
inline constexpr float kDeg2Rad = kPI / 180.0f;
inline constexpr float kRad2Deg = 57.29578f;
// The smallest positive float (a denormal), as the engine's epsilon was; Approximately scales it by 8.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);

float Lerp(float a, float b, float t);  // t clamped into [0, 1]
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped into [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);

// t wrapped into [0, length]; 0 for a non-positive length.
float Repeat(float t, float length);
// t bounced between 0 and length.
float PingPong(float t, float length);
// Shortest signed difference from current to target, in (-180, 180].
float DeltaAngle(float current, float target);
// Lerp along the shortest way round; t clamped into [0, 1].
float LerpAngle(float a, float b, float t);

// |a - b| < max(1e-6 * max(|a|, |b|), kEpsilon * 8).
bool Approximately(float a, float b);
// 1 for values >= 0 (zero included), -1 otherwise.
float Sign(float value);

// Rounding is half to even, like the engine's: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
float Round(float value);
// The Int forms saturate at the int range and give 0 for NaN instead of an undefined conversion.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

// Critically damped spring towards target (the usual cubic approximation of exp). velocity is carried
// between calls. maxSpeed caps the speed (kInfinity for none); a non-positive deltaTime changes nothing.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

}  // namespace Mathf
}  // namespace engine
