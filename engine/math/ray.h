#pragma once

#include "engine/math/vector.h"

namespace engine {

// A half-line from `origin` along `direction`. The constructor normalises the direction (an (almost)
// zero one stays zero); assigning the member directly does not.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    Ray(const Vector3& rayOrigin, const Vector3& rayDirection);

    // The point `distance` units along the ray.
    Vector3 GetPoint(float distance) const;
};

}  // namespace engine
