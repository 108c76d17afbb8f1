#pragma once

// Private to engine/physics: the Bullet side of a rigid body.

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Rigidbody;

namespace detail {

struct ColliderProxy;

// Owned by its Rigidbody for the body's whole life, so velocity and settings live in the Bullet body
// even while it is out of the physics. The body's solid colliders are the child shapes of one
// compound, placed about the centre of mass: Bullet's body transform is the centre of mass, the
// engine's pose is the body object's position and rotation.
struct BodyProxy {
    explicit BodyProxy(Rigidbody& rigidbody);
    ~BodyProxy();
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;

    Vector3 Position() const;
    Quaternion Rotation() const;
    // Puts the body object at this pose. A teleport also resets the last pose Bullet derives a
    // kinematic body's velocity from; a move leaves it, so the step turns the move into a velocity.
    void Place(const Vector3& position, const Quaternion& rotation, bool teleport);
    // Parts are placed at their position and rotation in the body's frame; call Refresh after.
    void AddPart(ColliderProxy& part);
    void RemovePart(ColliderProxy& part);
    // Centre of mass, child placement, mass and inertia, gravity, flags and axis locks from the
    // Rigidbody's settings and the current parts. The body object keeps its pose.
    void Refresh(const Vector3& gravity);
    bool IsDynamic() const;
    // Where a follower's object goes for the body's current transform.
    btTransform FollowerTransform(const ColliderProxy& follower) const;

    Rigidbody& owner;
    bool inPhysics = false;
    size_t slot = 0;  // index in the world's body list while in the physics
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> parts;  // in the compound's child order
    std::vector<ColliderProxy*> followers;
    Vector3 centerOfMass{0.0f};  // in the body's frame
    // The transform pose the physics last agreed with; another one means other code moved it.
    Vector3 syncedPosition{0.0f};
    Quaternion syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool poseWarned = false;  // a pose that is not a finite number was reported
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    // Kept across the step in progress.
    Vector3 velocityBeforeStep{0.0f};
    btTransform transformBeforeStep = btTransform::getIdentity();
    bool movesThisStep = false;  // awake or moved: its pose goes back to the transform
};

// The collider of one of our Bullet objects; for a body, the part at `childIndex` of its compound.
// Null for anything else.
ColliderProxy* ColliderOf(const btCollisionObject& object, int childIndex);
// Where Bullet has a placed collider's shape now.
btTransform ShapeTransform(const ColliderProxy& collider);

}  // namespace detail
}  // namespace engine
