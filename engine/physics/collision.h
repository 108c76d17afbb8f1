#pragma once

#include "engine/core/object.h"
#include "engine/math/vector.h"

#include <vector>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point where two colliders touch, seen from the collider that receives the event.
struct ContactPoint {
    Vector3 point{0.0f};      // world position on the other collider's surface
    Vector3 normal{0.0f};     // unit, from the other collider towards this one
    float separation = 0.0f;  // distance between the surfaces; negative while they overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// A contact between two solid colliders, as one of them sees it. Built for each event call; the
// values stay valid after it, the Refs read null once their objects are destroyed.
class Collision {
public:
    Ref<Collider> collider;    // the other collider
    Ref<Rigidbody> rigidbody;  // the other collider's body; null when it is static
    // The other side's velocity minus this side's, both as they were before the step (static
    // colliders count as still).
    Vector3 relativeVelocity{0.0f};
    // The touching points, deepest first; empty for an exit.
    std::vector<ContactPoint> contacts;

    int ContactCount() const { return static_cast<int>(contacts.size()); }
    // The other side's body object when it has a body, else the other collider's object; null when
    // it is gone.
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
