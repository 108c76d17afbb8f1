/*
 * Measures directions in the x-y plane with atan2 and turns vectors about the z axis through a
 * quaternion.
 */
#include "framework/core/vector_extension.h"

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

#include <cmath>

namespace Mosskit {
namespace {
// Covers the full circle, from -pi to pi, because atan2 sees both signs. Two equal points give 0
// rather than a division by zero.
float Atan2(float y, float x) { return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x))); }

engine::Quaternion ClockwiseTurn(float angle) { return engine::AngleAxis(angle, engine::Vectors::back); }
}  // namespace

float VectorExtension::GetAngleInRadian(const engine::Vector2& v1, const engine::Vector2& v2) {
    return Atan2(v2.y - v1.y, v2.x - v1.x);
}

float VectorExtension::GetAngleInRadian(const engine::Vector3& v1, const engine::Vector3& v2) {
    return Atan2(v2.y - v1.y, v2.x - v1.x);
}

// From (1, 1) to (1, 3) the differences are x 0 and y 2, which gives 90.
float VectorExtension::GetAngleInDegree(const engine::Vector2& v1, const engine::Vector2& v2) {
    return GetAngleInRadian(v1, v2) * engine::Mathf::kRad2Deg;
}

float VectorExtension::GetAngleInDegree(const engine::Vector3& v1, const engine::Vector3& v2) {
    return GetAngleInRadian(v1, v2) * engine::Mathf::kRad2Deg;
}

float VectorExtension::GetAngleInDegree(const engine::Vector2& v1) {
    return Atan2(v1.y, v1.x) * engine::Mathf::kRad2Deg;
}

float VectorExtension::GetAngleInDegree(const engine::Vector3& v1) {
    return Atan2(v1.y, v1.x) * engine::Mathf::kRad2Deg;
}

// The vector is lifted to z = 0 for the turn and z is dropped afterwards. Turning (1, 0) by 90
// gives about (0, -1).
engine::Vector2 VectorExtension::Rotate(const engine::Vector2& v, float angle) {
    const engine::Vector3 turned = engine::Rotate(ClockwiseTurn(angle), engine::Vector3(v, 0.0f));
    return {turned.x, turned.y};
}

engine::Vector3 VectorExtension::Rotate(const engine::Vector3& v, float angle) {
    return engine::Rotate(ClockwiseTurn(angle), v);
}

}  // namespace Mosskit
