#pragma once

// Private to engine/physics: the Bullet side of a collider.

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>
#include <vector>

namespace engine {

class GameObject;

namespace detail {

struct BodyProxy;

// How a collider in the physics is placed.
enum class ColliderRole {
    Out,       // not in the physics
    Detached,  // in the physics but not placed: its body left or it is to be placed anew; the next sync places it
    Static,    // its own fixed object
    Part,      // a child shape of its body's compound
    Follower,  // a trigger with its own object, carried along by its body
};

// What the user pointer of one of our Bullet objects is.
inline constexpr int kColliderObjectTag = 1;  // a ColliderProxy (Static or Follower)
inline constexpr int kBodyObjectTag = 2;      // a BodyProxy

// Owned by its Collider for the collider's whole life; PhysicsWorld places it. Every shape it
// builds carries the proxy as its user pointer, so contacts and queries on a compound's child shape
// lead back to the collider.
struct ColliderProxy {
    explicit ColliderProxy(Collider& collider);
    ~ColliderProxy();
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    // A new shape for the collider's geometry at its current lossy scale (the old one must be out
    // of use).
    void BuildShape();
    bool Ignores(const ColliderProxy& other) const;

    Collider& owner;
    ColliderRole role = ColliderRole::Out;
    size_t slot = 0;  // index in the world's collider list while in the physics
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // used while Static or Follower
    BodyProxy* body = nullptr;                  // Part or Follower
    int partIndex = -1;                         // child index in the body's compound while a Part
    Collider::Shape geometry;                   // what the shape was built from
    Vector3 scale{1.0f};                        // the lossy scale it was built for
    int layer = 0;
    // Static: the shape's world pose. Part and Follower: its pose in the body's frame (the body
    // object's position and rotation, in world units).
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // The object and its ancestors when it was placed; another chain means it was moved in the
    // hierarchy. Compared by address only.
    std::vector<const GameObject*> chain;
    // Colliders it passes through; entries go both ways and end when either leaves the physics.
    std::vector<ColliderProxy*> ignored;
    bool poseWarned = false;  // a pose that is not a finite number was reported
};

// The proxy a shape built by a ColliderProxy belongs to; null for any other shape.
inline ColliderProxy* ColliderOf(const btCollisionShape& shape) {
    return static_cast<ColliderProxy*>(shape.getUserPointer());
}

}  // namespace detail
}  // namespace engine
