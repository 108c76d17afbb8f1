/*
 * Vector helpers over GLM, where the 2D and 3D overloads of the longer algorithms share one
 * template body. Divisions by a length sit behind a threshold or an early return, so zero vectors
 * give a defined result instead of NaN. Clamped blends and signed angles lean on Mathf for the
 * clamp and the sign.
 */
#include "engine/math/vector.h"

#include "engine/math/mathf.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Below these, the engine treats a length product or a normal as zero.
constexpr float kAngleDenominatorEpsilon = 1e-15f;
// Compared with a squared length, so it cuts off vectors shorter than about 3.45e-4.
constexpr float kProjectEpsilon = 1.1920929e-7f;  // float machine epsilon

// acos in double, then to float, then the float degree factor: the engine's order.
float AngleFromCosine(double cosine) {
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    return static_cast<float>(std::acos(std::clamp(cosine, -1.0, 1.0))) * Mathf::kRad2Deg;
}

template <typename V>
V SafeNormalizeT(const V& v) {
    const float length = std::sqrt(glm::dot(v, v));
    // A NaN length also fails this comparison and gives the zero vector.
    if (length > kNormalizeEpsilon) return v / length;
    return V(0.0f);
}

template <typename V>
V MoveTowardsT(const V& current, const V& target, float maxDistanceDelta) {
    const V delta = target - current;
    const float sqrDistance = glm::dot(delta, delta);
    // Squaring loses the sign of maxDistanceDelta, hence the separate test: a negative step never
    // snaps to target but moves away from it. The zero-distance case must return here, before the
    // division.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    // From (0, 0) towards (3, 4) with a step of 2: the distance is 5, so the result is (1.2, 1.6).
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <typename V>
float AngleT(const V& from, const V& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    // The threshold applies to the product of the two lengths, not to each one.
    if (denominator < kAngleDenominatorEpsilon) return 0.0f;
    return AngleFromCosine(glm::dot(from, to) / denominator);
}

template <typename V>
V ClampMagnitudeT(const V& v, float maxLength) {
    // Without this, a limit of -2 would square to 4 and let vectors up to length 2 through.
    maxLength = std::max(0.0f, maxLength);
    const float sqrLength = glm::dot(v, v);
    // A zero vector returns here even when maxLength is 0, so the division below never sees a zero
    // length.
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

template <typename V>
V ReflectT(const V& direction, const V& normal) {
    // Direction (1, -1) off normal (0, 1) has dot -1, giving (0, 2) + (1, -1) = (1, 1). The normal
    // is not normalised here.
    return -2.0f * glm::dot(normal, direction) * normal + direction;
}
}  // namespace

Vector2 SafeNormalize(const Vector2& v) { return SafeNormalizeT(v); }
Vector3 SafeNormalize(const Vector3& v) { return SafeNormalizeT(v); }

float Magnitude(const Vector2& v) { return std::sqrt(glm::dot(v, v)); }
float Magnitude(const Vector3& v) { return std::sqrt(glm::dot(v, v)); }
float SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }
float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
float Distance(const Vector2& a, const Vector2& b) { return Magnitude(a - b); }
float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }
float Dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }
float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }

Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return MoveTowardsT(current, target, maxDistanceDelta);
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    return MoveTowardsT(current, target, maxDistanceDelta);
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = glm::dot(onNormal, onNormal);
    if (sqrLength < kProjectEpsilon) return Vectors::zero;
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) gives (2, 0, 0) * 6 / 4 = (3, 0, 0).
    return onNormal * glm::dot(v, onNormal) / sqrLength;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqrLength = glm::dot(planeNormal, planeNormal);
    // Same threshold as Project, so the two stay complementary: where that returns zero, this
    // returns all of v.
    if (sqrLength < kProjectEpsilon) return v;
    return v - planeNormal * glm::dot(v, planeNormal) / sqrLength;
}

float Angle(const Vector2& from, const Vector2& to) { return AngleT(from, to); }
float Angle(const Vector3& from, const Vector3& to) { return AngleT(from, to); }

float SignedAngle(const Vector2& from, const Vector2& to) {
    // The sign comes from the 2D cross product. It is 0 for exactly opposite vectors, and Sign(0)
    // is 1, so they read +180.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Only the side that axis points to matters, not its length; the angle is the full one between
    // the vectors, not its projection around axis.
    return Angle(from, to) * Mathf::Sign(glm::dot(axis, Cross(from, to)));
}

Vector2 ClampMagnitude(const Vector2& v, float maxLength) { return ClampMagnitudeT(v, maxLength); }
Vector3 ClampMagnitude(const Vector3& v, float maxLength) { return ClampMagnitudeT(v, maxLength); }
Vector2 Scale(const Vector2& a, const Vector2& b) { return a * b; }
Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
Vector2 Reflect(const Vector2& direction, const Vector2& normal) { return ReflectT(direction, normal); }
Vector3 Reflect(const Vector3& direction, const Vector3& normal) { return ReflectT(direction, normal); }

}  // namespace engine
