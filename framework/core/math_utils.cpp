#include "framework/core/math_utils.h"

#include "engine/math/mathf.h"
#include "framework/core/vector_helper.h"

#include <cmath>

namespace Mosskit {
namespace {
constexpr float kShortestNormalisedSegment = 0.000001f;

// The engine's float trigonometry: computed in double, rounded to float.
float Sin(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }
float Cos(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }
float Atan2(float y, float x) { return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x))); }
}  // namespace

float MathUtils::Remap(float x, float A, float B, float C, float D) { return (x - A) / (B - A) * (D - C) + C; }

float MathUtils::ClampAngle(float angle, float minimumAngle, float maximumAngle) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return engine::Mathf::Clamp(angle, minimumAngle, maximumAngle);
}

float MathUtils::AngleBetween2D(const engine::Vector2& vectorA, const engine::Vector2& vectorB) {
    // The engine's unsigned angle uses the same 1e-15 floor and double arc cosine.
    const float angle = engine::Angle(vectorA, vectorB);
    const float clockwise = VectorHelper::CrossProduct2D(vectorA, vectorB) > 0.0f ? 360.0f - angle : angle;
    // Nearly parallel or tiny vectors give an unsigned angle of 0 with a cross product just above
    // 0: a full turn, which is the same direction as none.
    return clockwise >= 360.0f ? 0.0f : clockwise;
}

engine::Vector3 MathUtils::DirectionFromAngle(float angle) {
    const float a = angle * engine::Mathf::kDeg2Rad;
    return {Sin(a), 0.0f, Cos(a)};
}

engine::Vector3 MathUtils::DirectionFromAngle2D(float angle) {
    const float a = angle * engine::Mathf::kDeg2Rad;
    return {Cos(a), Sin(a), 0.0f};
}

engine::Vector3 MathUtils::ProjectPointOnLine(const engine::Vector3& point, const engine::Vector3& lineStart,
                                              const engine::Vector3& lineEnd) {
    engine::Vector3 direction = lineEnd - lineStart;
    const float length = engine::Magnitude(direction);
    if (length > kShortestNormalisedSegment) direction /= length;
    const float t = engine::Mathf::Clamp(engine::Dot(point - lineStart, direction), 0.0f, length);
    return lineStart + direction * t;
}

float MathUtils::DistanceBetweenPointAndLine(const engine::Vector3& point, const engine::Vector3& lineStart,
                                             const engine::Vector3& lineEnd) {
    return engine::Magnitude(ProjectPointOnLine(point, lineStart, lineEnd) - point);
}

float MathUtils::NormalizeFloat(float value, int fractNum) {
    const float p = static_cast<float>(std::pow(10.0, static_cast<double>(fractNum)));
    // The float product is exact in double, so rounding it as a float gives the same integer; the
    // engine's RoundToInt also rounds half to even and saturates instead of overflowing.
    return static_cast<float>(engine::Mathf::RoundToInt(value * p)) / p;
}

float MathUtils::GetAngle(const engine::Vector2& start, const engine::Vector2& end) {
    return Atan2(start.y - end.y, start.x - end.x) * engine::Mathf::kRad2Deg;
}

float MathUtils::GetAngle(const engine::Vector3& start, const engine::Vector3& end) {
    return Atan2(start.z - end.z, start.x - end.x) * engine::Mathf::kRad2Deg;
}

}  // namespace Mosskit
