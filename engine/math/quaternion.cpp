#include "engine/math/quaternion.h"

#include "engine/math/mathf.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr double kRadToDegD = 180.0 / 3.14159265358979323846;

// Closer to 1 than this, two rotations count as equal (|dot| of unit quaternions).
constexpr float kSameRotationDot = 1.0f - 1e-6f;

// Closer to a pole than this (relative size of the two half-angle pairs below), the split between yaw and
// roll is float noise that moves an axis by a few millionths at most: roll reads 0 there.
constexpr double kPoleTolerance = 1e-6;

// Within 1e-6 rad of opposite, the half-way quaternion has no usable axis.
constexpr double kOppositeTolerance = 1e-6;

float NormalizeDegrees(double degrees) {
    float result = static_cast<float>(std::fmod(degrees, 360.0));
    if (result < 0.0f) result += 360.0f;
    // A tiny negative angle rounds to 360 in float; it belongs at 0. Adding 0 turns -0 into +0.
    if (result >= 360.0f) result -= 360.0f;
    return result + 0.0f;
}

Quaternion FromDouble(const glm::dvec4& xyzw) {
    return Quat(static_cast<float>(xyzw.x), static_cast<float>(xyzw.y), static_cast<float>(xyzw.z),
                static_cast<float>(xyzw.w));
}
}  // namespace

Quaternion QuaternionIdentity() { return Quat(0.0f, 0.0f, 0.0f, 1.0f); }

Quaternion Quat(float x, float y, float z, float w) {
    // Set by name so that no constructor argument order is assumed.
    Quaternion q;
    q.x = x;
    q.y = y;
    q.z = z;
    q.w = w;
    return q;
}

Quaternion Euler(float x, float y, float z) {
    return AngleAxis(y, Vectors::up) * AngleAxis(x, Vectors::right) * AngleAxis(z, Vectors::forward);
}

Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 EulerAngles(const Quaternion& q) {
    // For q = qy(yaw) * qx(pitch) * qz(roll), with c and s the cosine and sine of half the pitch:
    //   (w - x, y + z) = (c - s) * (cos, sin) of (yaw + roll) / 2
    //   (w + x, y - z) = (c + s) * (cos, sin) of (yaw - roll) / 2
    // Both pairs keep O(1) size on at least one side of each pole, so no matrix term is divided by a
    // vanishing cosine. Doubles: sums of float components are exact there.
    const double x = q.x, y = q.y, z = q.z, w = q.w;
    const double sumCos = w - x, sumSin = y + z;
    const double difCos = w + x, difSin = y - z;
    const double toPitchDown = std::hypot(sumCos, sumSin);  // |c - s|, 0 at pitch +90
    const double toPitchUp = std::hypot(difCos, difSin);    // |c + s|, 0 at pitch -90
    // sin(pitch) = 2(wx - yz) and cos(pitch) = |c - s| |c + s|, both times |q|^2.
    const double pitch = std::atan2(2.0 * (w * x - y * z), toPitchDown * toPitchUp);
    const double halfSum = std::atan2(sumSin, sumCos);
    const double halfDif = std::atan2(difSin, difCos);
    double yaw = halfSum + halfDif;
    double roll = halfSum - halfDif;
    // At a pole only one of yaw + roll and yaw - roll exists: read it all as yaw, roll 0.
    if (toPitchDown < kPoleTolerance * toPitchUp) {
        yaw = 2.0 * halfDif;
        roll = 0.0;
    } else if (toPitchUp < kPoleTolerance * toPitchDown) {
        yaw = 2.0 * halfSum;
        roll = 0.0;
    }
    return {NormalizeDegrees(pitch * kRadToDegD), NormalizeDegrees(yaw * kRadToDegD),
            NormalizeDegrees(roll * kRadToDegD)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = SafeNormalize(axis);
    if (unit == Vectors::zero) return QuaternionIdentity();
    const float half = degrees * Mathf::kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    return Quat(unit.x * s, unit.y * s, unit.z * s, std::cos(half));
}

void ToAngleAxis(const Quaternion& q, float& degrees, Vector3& axis) {
    const Quaternion n = Normalize(q);
    const double w = std::clamp(static_cast<double>(n.w), -1.0, 1.0);
    const double s = std::sqrt(1.0 - w * w);
    if (s < 1e-6) {
        degrees = 0.0f;
        axis = Vectors::right;
        return;
    }
    degrees = static_cast<float>(2.0 * std::acos(w) * kRadToDegD);
    axis = Vector3(static_cast<float>(n.x / s), static_cast<float>(n.y / s), static_cast<float>(n.z / s));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = SafeNormalize(forward);
    if (f == Vectors::zero) return QuaternionIdentity();
    const Vector3 side = Cross(SafeNormalize(up), f);
    const float sideLength = Magnitude(side);
    if (sideLength < kNormalizeEpsilon) return FromToRotation(Vectors::forward, f);
    const Vector3 r = side / sideLength;
    // Columns are where +X, +Y and +Z go.
    return Normalize(glm::quat_cast(glm::mat3(r, Cross(f, r), f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    if (Magnitude(from) <= kNormalizeEpsilon || Magnitude(to) <= kNormalizeEpsilon) return QuaternionIdentity();
    // Half-way form (cross, |a||b| + dot) in double on the raw vectors: no normalisation error feeds
    // the cancellation in w when the vectors are nearly opposite.
    const glm::dvec3 a(from), b(to);
    const double lengths = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    const glm::dvec3 c = glm::cross(a, b);
    const glm::dvec4 halfway(c, lengths + glm::dot(a, b));
    const double size = glm::length(halfway);
    if (size > kOppositeTolerance * lengths) return Normalize(FromDouble(halfway / size));
    // Opposite: half a turn about an axis perpendicular to `from`, preferring up for a horizontal one.
    Vector3 axis = Cross(from, Vectors::right);
    if (SqrMagnitude(axis) < 1e-6f * SqrMagnitude(from)) axis = Cross(from, Vectors::up);
    return AngleAxis(180.0f, axis);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    if (dot > kSameRotationDot) return 0.0f;
    return static_cast<float>(2.0 * std::acos(static_cast<double>(dot)) * kRadToDegD);
}

float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

Quaternion Normalize(const Quaternion& q) {
    const float length = std::sqrt(Dot(q, q));
    if (!(length > 0.0f) || !std::isfinite(length)) return QuaternionIdentity();
    return Quat(q.x / length, q.y / length, q.z / length, q.w / length);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    float cosine = Dot(a, b);
    Quaternion end = b;
    if (cosine < 0.0f) {
        end = -b;
        cosine = -cosine;
    }
    // Nearly equal: sin(angle) is too small to divide by, and the straight blend is as good.
    if (cosine > kSameRotationDot) return LerpUnclamped(a, end, t);
    const double angle = std::acos(static_cast<double>(cosine));
    const double sinAngle = std::sin(angle);
    const float wa = static_cast<float>(std::sin((1.0 - t) * angle) / sinAngle);
    const float wb = static_cast<float>(std::sin(t * angle) / sinAngle);
    return Normalize(a * wa + end * wb);
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Blend towards whichever of b and -b (the same rotation) lies on a's hemisphere.
    const Quaternion end = Dot(a, b) < 0.0f ? -b : b;
    return Normalize(a * (1.0f - t) + end * t);
}

Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

}  // namespace engine
