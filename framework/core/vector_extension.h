#pragma once

#include "engine/math/vector.h"

namespace Mosskit {

// Angle and rotation operations on vectors, the first argument being the vector worked on. The 3D
// forms work in the x-y plane and ignore z.
class VectorExtension final {
public:
    // Radians of the direction from v1 to v2.
    static float GetAngleInRadian(const engine::Vector2& v1, const engine::Vector2& v2);
    static float GetAngleInRadian(const engine::Vector3& v1, const engine::Vector3& v2);
    // Degrees of the direction from v1 to v2.
    static float GetAngleInDegree(const engine::Vector2& v1, const engine::Vector2& v2);
    static float GetAngleInDegree(const engine::Vector3& v1, const engine::Vector3& v2);
    // Degrees of v1's own direction.
    static float GetAngleInDegree(const engine::Vector2& v1);
    static float GetAngleInDegree(const engine::Vector3& v1);
    // Turns `angle` degrees about (0, 0, -1): CLOCKWISE for a positive angle, the opposite sense of
    // VectorHelper::RotateVector2. The 3D form keeps z.
    static engine::Vector2 Rotate(const engine::Vector2& v, float angle);
    static engine::Vector3 Rotate(const engine::Vector3& v, float angle);
};

}  // namespace Mosskit
