#pragma once

#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// What a ray or a sphere cast struck.
struct RaycastHit {
    Vector3 point{0.0f};    // world position of the impact on the collider's surface
    Vector3 normal{0.0f};   // unit surface normal there, facing the cast
    float distance = 0.0f;  // from the origin to the impact (for a sphere cast: how far the sphere travelled)
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  // the collider's body; null for a static collider

    // The body's transform when there is one, else the collider's; null when it is gone.
    Transform* transform() const;
};

}  // namespace engine
