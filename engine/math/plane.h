#pragma once

#include "engine/math/vector.h"

namespace engine {

// The plane of points p with Dot(normal, p) + distance == 0; `normal` is a unit vector and the
// positive side is the one it points to.
struct Plane {
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    // `inNormal` is normalised (an (almost) zero one stays zero); `inDistance` is taken as given.
    Plane(const Vector3& inNormal, float inDistance);

    // Signed: positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& point) const;
};

}  // namespace engine
