#pragma once

// Private to engine/physics: the Bullet side of a joint.

#include "engine/math/vector.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <LinearMath/btTransform.h>
#include <memory>

namespace engine {

class CharacterJoint;

namespace detail {

struct BodyProxy;

// Owned by its CharacterJoint for the joint's whole life; PhysicsWorld forms and breaks it. While
// formed it holds one Bullet constraint: body A is the joint's own body, body B the connected one, so
// Bullet measures the own body's turn against the connected one. Bullet places the constraint's
// frames about each body's centre of mass, which moves when colliders join or leave a body; the
// frames are kept in each body's own frame (its object's position and rotation) and handed to
// Bullet anew when a centre of mass has moved.
struct JointProxy {
    explicit JointProxy(CharacterJoint& joint);
    ~JointProxy();
    JointProxy(const JointProxy&) = delete;
    JointProxy& operator=(const JointProxy&) = delete;

    // Builds the constraint from the joint's settings and the bodies' poses now. The caller adds it
    // to the Bullet world.
    void Form(BodyProxy& connectedBody, BodyProxy& ownBody);
    // Drops the constraint; the caller has taken it out of the Bullet world.
    void Break();
    bool IsFormed() const { return constraint != nullptr; }
    bool Joins(const BodyProxy& body) const { return connected == &body || own == &body; }
    // Before each step: frames after the centres of mass, and off while both bodies are kinematic.
    void Update();

    CharacterJoint& owner;
    bool inPhysics = false;                                      // between the joint's OnEnable and OnDisable
    size_t slot = 0;                                             // index in the world's joint list while in the physics
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;  // while formed
    BodyProxy* connected = nullptr;                              // while formed
    BodyProxy* own = nullptr;                                    // while formed
    btTransform frameInConnected = btTransform::getIdentity();
    btTransform frameInOwn = btTransform::getIdentity();
    // The centres of mass the constraint's frames were last placed about.
    Vector3 connectedCenter{0.0f};
    Vector3 ownCenter{0.0f};
};

}  // namespace detail
}  // namespace engine
