#pragma once

#include "engine/math/vector.h"

namespace Mosskit {

// Plane and space geometry helpers: angles, remapping, projection onto a segment and decimal
// rounding. Angles are in degrees. Pure functions, float arithmetic as the engine does it.
class MathUtils final {
public:
    // (x - A) / (B - A) * (D - C) + C, unclamped.
    static float Remap(float x, float A, float B, float C, float D);
    // One correction of each kind (below -360: +360; then above 360: -360), then the clamp.
    static float ClampAngle(float angle, float minimumAngle, float maximumAngle);
    // The CLOCKWISE angle from A to B, in [0, 360): (1, 0) to (0, 1) is 270, to (0, -1) is 90.
    // 0 when either vector is (almost) zero.
    static float AngleBetween2D(const engine::Vector2& vectorA, const engine::Vector2& vectorB);
    // Horizontal unit direction (sin a, 0, cos a): 0 along +z, 90 along +x.
    static engine::Vector3 DirectionFromAngle(float angle);
    // Unit direction (cos a, sin a, 0) in the x-y plane: 0 along +x, 90 along +y.
    static engine::Vector3 DirectionFromAngle2D(float angle);
    // The point of the segment nearest to `point` (an end when the foot falls outside); lineStart
    // when the segment has no length.
    static engine::Vector3 ProjectPointOnLine(const engine::Vector3& point, const engine::Vector3& lineStart,
                                              const engine::Vector3& lineEnd);
    static float DistanceBetweenPointAndLine(const engine::Vector3& point, const engine::Vector3& lineStart,
                                             const engine::Vector3& lineEnd);
    // `value` rounded to `fractNum` decimals, ties to even: 0.125 with 2 gives 0.12. Past the int
    // range of value * 10^fractNum the scaled value saturates there; NaN gives 0.
    static float NormalizeFloat(float value, int fractNum);
    // Degrees in [-180, 180] of the direction from `end` towards `start`; the 3D form works in the
    // x-z plane and ignores y.
    static float GetAngle(const engine::Vector2& start, const engine::Vector2& end);
    static float GetAngle(const engine::Vector3& start, const engine::Vector3& end);
};

}  // namespace Mosskit
