/*
 * Ties a joint's place in the PhysicsWorld to its component's life: enabling adds it, disabling or
 * destruction removes it.
 */
#include "engine/physics/character_joint.h"

#include "engine/physics/detail/joint_proxy.h"
#include "engine/physics/detail/physics_world.h"

namespace engine {

CharacterJoint::CharacterJoint() : _proxy(std::make_unique<detail::JointProxy>(*this)) {}

CharacterJoint::~CharacterJoint() {
    // Unlike OnDisable, destruction first checks the proxy, so a joint outside the physics never
    // looks up the world.
    if (!_proxy->inPhysics) return;
    if (PhysicsWorld* physics = PhysicsWorld::Find()) physics->RemoveJoint(*this);
}

void CharacterJoint::OnEnable() { PhysicsWorld::Current().AddJoint(*this); }

void CharacterJoint::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Find()) physics->RemoveJoint(*this);
}

bool CharacterJoint::IsFormed() const { return _proxy->IsFormed(); }

}  // namespace engine
