/*
 * Rounds, randomises and rotates vectors, and intersects two line segments in the plane. The 2D
 * rounding and random forms lift their input to z = 0, call the 3D form and drop z. Rotations by a
 * single angle use sine and cosine directly, while the Euler form ends in the quaternion one.
 */
#include "framework/core/vector_helper.h"

#include "engine/math/mathf.h"
#include "engine/math/random.h"

#include <algorithm>
#include <cmath>

namespace Mosskit {
namespace {
// Absolute limit on cross products, which grow with the segments' lengths, so it is not an angle.
constexpr float kTolerance = 0.00001f;

float Sin(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }
float Cos(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }
}  // namespace

engine::Vector3 VectorHelper::RoundVector(const engine::Vector3& vector) {
    return {engine::Mathf::Round(vector.x), engine::Mathf::Round(vector.y), engine::Mathf::Round(vector.z)};
}

engine::Vector2 VectorHelper::RoundVector(const engine::Vector2& vector) {
    const engine::Vector3 rounded = RoundVector(engine::Vector3(vector, 0.0f));
    return {rounded.x, rounded.y};
}

engine::Vector3 VectorHelper::RandomVector(const engine::Vector3& minimum, const engine::Vector3& maximum) {
    // Separate statements: the draw order is part of the contract.
    const float x = engine::Random::Range(minimum.x, maximum.x);
    const float y = engine::Random::Range(minimum.y, maximum.y);
    const float z = engine::Random::Range(minimum.z, maximum.z);
    return {x, y, z};
}

engine::Vector2 VectorHelper::RandomVector(const engine::Vector2& minimum, const engine::Vector2& maximum) {
    // The 3D form also makes its Range call for z, from 0 to 0, so a 2D vector uses three calls,
    // not two.
    const engine::Vector3 drawn = RandomVector(engine::Vector3(minimum, 0.0f), engine::Vector3(maximum, 0.0f));
    return {drawn.x, drawn.y};
}

engine::Vector2 VectorHelper::GetRandomDirVector2() {
    const engine::Vector3 drawn = RandomVector(engine::Vector3(0.0f, 0.0f, 0.0f), engine::Vector3(1.0f, 1.0f, 0.0f));
    return engine::SafeNormalize(engine::Vector2(drawn.x, drawn.y));
}

engine::Vector3 VectorHelper::GetRandomDirVector3() {
    return engine::SafeNormalize(RandomVector(engine::Vector3(0.0f, 0.0f, 0.0f), engine::Vector3(1.0f, 1.0f, 1.0f)));
}

// Counter-clockwise in degrees for a positive angle, with z set to 0. The point (3, 1) about (1,
// 1) by 90 has dx 2 and dy 0 and lands at about (1, 3, 0).
engine::Vector3 VectorHelper::RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                                     float angle) {
    const float a = angle * engine::Mathf::kDeg2Rad;
    const float cosA = Cos(a);
    const float sinA = Sin(a);
    const float dx = point.x - pivot.x;
    const float dy = point.y - pivot.y;
    return {pivot.x + dx * cosA - dy * sinA, pivot.y + dx * sinA + dy * cosA, 0.0f};
}

engine::Vector3 VectorHelper::RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                                     const engine::Vector3& angle) {
    return RotatePointAroundPivot(point, pivot, engine::Euler(angle));
}

engine::Vector3 VectorHelper::RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                                     const engine::Quaternion& angle) {
    // The pivot is subtracted before the turn and added after it, so the pivot itself stays put.
    // Unlike the single-angle form, z takes part.
    return pivot + engine::Rotate(angle, point - pivot);
}

engine::Vector2 VectorHelper::RotateVector2(const engine::Vector2& vector, float angle) {
    // Returns the vector exactly, without passing it through sine and cosine.
    if (angle == 0.0f) return vector;
    const float a = angle * engine::Mathf::kDeg2Rad;
    const float cosA = Cos(a);
    const float sinA = Sin(a);
    return {vector.x * cosA - vector.y * sinA, vector.x * sinA + vector.y * cosA};
}

// The limit is inclusive. A NaN gives false, and so do two equal infinities, whose difference is
// NaN.
bool VectorHelper::Approximately(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// Positive when b lies counter-clockwise of a, and 0 when they are parallel or one is zero.
float VectorHelper::CrossProduct2D(const engine::Vector2& a, const engine::Vector2& b) { return a.x * b.y - a.y * b.x; }

bool VectorHelper::IntersectLineSegments2D(const engine::Vector2& p1start, const engine::Vector2& p1end,
                                           const engine::Vector2& p2start, const engine::Vector2& p2end,
                                           engine::Vector2& intersection) {
    const engine::Vector2 p = p1start;
    const engine::Vector2 r = p1end - p1start;
    const engine::Vector2 q = p2start;
    const engine::Vector2 s = p2end - p2start;
    const engine::Vector2 w = q - p;
    const float denominator = CrossProduct2D(r, s);

    // Parallel segments are split off first, because the other branch divides by this value. They
    // can meet only if the offset w is parallel to r as well.
    if (std::fabs(denominator) <= kTolerance) {
        if (std::fabs(CrossProduct2D(w, r)) <= kTolerance) {
            // A first segment of zero length makes rr 0 and t0, t1 NaN; the IEEE comparisons below
            // are then false, so it falls through to "no intersection".
            const float rr = engine::Dot(r, r);
            // t0 and t1 place the second segment's ends along the first, where 0 is p1start and 1
            // is p1end. For (0,0)-(4,0) and (6,0)-(2,0) they are 1.5 and 0.5, swapped to 0.5 and
            // 1.5. The overlap is 0.5 to 1, and its middle, 0.75, gives (3, 0).
            float t0 = engine::Dot(w, r / rr);
            float t1 = t0 + engine::Dot(s, r) / rr;
            if (engine::Dot(s, r) < 0.0f) std::swap(t0, t1);
            if (t0 <= 1.0f && t1 >= 0.0f) {
                const float from = std::max(0.0f, t0);
                const float to = std::min(1.0f, t1);
                intersection = p + r * ((from + to) * 0.5f);
                return true;
            }
        }
    } else {
        // Solves p + r * t = q + s * u; both must lie in 0 to 1, ends included. For (0,0)-(2,2)
        // and (0,2)-(2,0) the denominator is -8 and both cross products are -4, so u and t are 0.5
        // and the point is (1, 1).
        const float u = CrossProduct2D(w, r) / denominator;
        if (u >= 0.0f && u <= 1.0f) {
            const float t = CrossProduct2D(w, s) / denominator;
            if (t >= 0.0f && t <= 1.0f) {
                intersection = p + r * t;
                return true;
            }
        }
    }
    // Every miss ends here. (0, 0) can also be a real intersection, so callers must go by the
    // returned bool.
    intersection = engine::Vector2(0.0f, 0.0f);
    return false;
}

}  // namespace Mosskit
