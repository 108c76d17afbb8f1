#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

#include <utility>

namespace Mosskit {

// Vector rounding, random vectors, turns about a pivot, the 2D cross product and segment
// intersection. Angles are in degrees. The random forms draw from the engine's shared generator.
class VectorHelper final {
public:
    // Each component to the nearest integer, ties to even: (0.5, 1.5, -2.5) gives (0, 2, -2).
    static engine::Vector3 RoundVector(const engine::Vector3& vector);
    static engine::Vector2 RoundVector(const engine::Vector2& vector);
    // One float draw per component in [minimum, maximum], in the order x, y, z. The 2D form makes
    // three draws (z between 0 and 0) and drops z.
    static engine::Vector3 RandomVector(const engine::Vector3& minimum, const engine::Vector3& maximum);
    static engine::Vector2 RandomVector(const engine::Vector2& minimum, const engine::Vector2& maximum);
    // A random direction with non-negative components (three draws); (0, 0) or (0, 0, 0) when the
    // drawn vector is not longer than 0.00001.
    static engine::Vector2 GetRandomDirVector2();
    static engine::Vector3 GetRandomDirVector3();
    // Counter-clockwise turn in the x-y plane; the result's z is 0 whatever the inputs' z.
    static engine::Vector3 RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                                  float angle);
    // pivot + rotation * (point - pivot), with the engine's Euler angles or a quaternion.
    static engine::Vector3 RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                                  const engine::Vector3& angle);
    static engine::Vector3 RotatePointAroundPivot(const engine::Vector3& point, const engine::Vector3& pivot,
                                                  const engine::Quaternion& angle);
    // Counter-clockwise; an angle of exactly 0 returns the vector untouched.
    static engine::Vector2 RotateVector2(const engine::Vector2& vector, float angle);
    static bool Approximately(float a, float b, float tolerance = 0.00001f);
    // a.x * b.y - a.y * b.x: positive when b lies counter-clockwise of a.
    static float CrossProduct2D(const engine::Vector2& a, const engine::Vector2& b);
    // True when the segments share a point (ends included); `intersection` is that point, the
    // middle of the overlap for collinear segments, else (0, 0). A first segment of zero length
    // never intersects.
    static bool IntersectLineSegments2D(const engine::Vector2& p1start, const engine::Vector2& p1end,
                                        const engine::Vector2& p2start, const engine::Vector2& p2end,
                                        engine::Vector2& intersection);

    template <class T>
    static void Swap(T& lhs, T& rhs) {
        std::swap(lhs, rhs);
    }
};

}  // namespace Mosskit
