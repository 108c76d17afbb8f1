#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The engine's vectors are GLM's. Coordinates are left-handed: +X right, +Y up, +Z forward.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;

namespace Vectors {
inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
}  // namespace Vectors

namespace Vectors2 {
inline constexpr Vector2 zero{0.0f, 0.0f};
inline constexpr Vector2 one{1.0f, 1.0f};
inline constexpr Vector2 up{0.0f, 1.0f};
inline constexpr Vector2 down{0.0f, -1.0f};
inline constexpr Vector2 right{1.0f, 0.0f};
inline constexpr Vector2 left{-1.0f, 0.0f};
}  // namespace Vectors2

// Vectors not longer than this normalise to zero.
inline constexpr float kNormalizeEpsilon = 1e-5f;

Vector2 SafeNormalize(const Vector2& v);
Vector3 SafeNormalize(const Vector3& v);

float Magnitude(const Vector2& v);
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector2& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector2& a, const Vector2& b);
float Distance(const Vector3& a, const Vector3& b);
float Dot(const Vector2& a, const Vector2& b);
float Dot(const Vector3& a, const Vector3& b);
// The plain formula; with left-handed axes Cross(up, forward) == right.
Vector3 Cross(const Vector3& a, const Vector3& b);

Vector2 Lerp(const Vector2& a, const Vector2& b, float t);  // t clamped into [0, 1]
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
// Steps at most maxDistanceDelta towards target and lands on it exactly.
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);

// Zero when onNormal is (almost) zero.
Vector3 Project(const Vector3& v, const Vector3& onNormal);
// v itself when planeNormal is (almost) zero.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);

// Unsigned angle in degrees, [0, 180]; 0 when either vector is (almost) zero.
float Angle(const Vector2& from, const Vector2& to);
float Angle(const Vector3& from, const Vector3& to);
// Positive when the turn from `from` to `to` is counter-clockwise.
float SignedAngle(const Vector2& from, const Vector2& to);
// Sign by the left-hand rule about `axis`: clockwise seen from its tip, so forward to right about up is +90.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

// v shortened to maxLength when longer; a negative maxLength counts as 0.
Vector2 ClampMagnitude(const Vector2& v, float maxLength);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector2 Scale(const Vector2& a, const Vector2& b);  // component-wise product
Vector3 Scale(const Vector3& a, const Vector3& b);
// Mirror of direction off the plane of the (unit) normal.
Vector2 Reflect(const Vector2& direction, const Vector2& normal);
Vector3 Reflect(const Vector3& direction, const Vector3& normal);

}  // namespace engine
