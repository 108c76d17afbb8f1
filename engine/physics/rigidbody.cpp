/*
 * Keeps a body's settings in its own fields and its motion in a Bullet body held by the proxy,
 * which exists from construction on, whether or not the body takes part in the physics. Enabling
 * and disabling join and leave the PhysicsWorld. Changes that Bullet must learn of are passed on
 * at once while the body takes part; drag and requested moves are only stored for the fixed step.
 * Forces and sleep act on dynamic bodies in the physics and are ignored otherwise.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/collider_proxy.h"
#include "engine/physics/detail/physics_world.h"

#include <algorithm>
#include <limits>

namespace engine {

using detail::FromBullet;
using detail::ToBullet;

namespace {
// Bullet treats a mass of zero as a static body, so SetMass(0) stores 1e-7 instead.
constexpr float kMinMass = 1e-7f;
}  // namespace

Rigidbody::Rigidbody() : _proxy(std::make_unique<detail::BodyProxy>(*this)) {}

Rigidbody::~Rigidbody() {
    if (!InPhysics()) return;
    // Find, not Current: while the world is torn down, Current would create a new physics just to
    // leave it.
    if (PhysicsWorld* physics = PhysicsWorld::Find()) physics->RemoveBody(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().AddBody(*this); }

void Rigidbody::OnDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::Find()) physics->RemoveBody(*this);
}

bool Rigidbody::InPhysics() const { return _proxy->inPhysics; }

bool Rigidbody::IsDynamicInPhysics() const { return _proxy->inPhysics && !_isKinematic; }

void Rigidbody::Refresh() {
    if (InPhysics()) PhysicsWorld::Current().RefreshBody(*this);
}

void Rigidbody::SetMass(float mass) {
    _mass = std::max(mass, kMinMass);
    Refresh();
}

// No Refresh is needed: the fixed step applies drag itself.
void Rigidbody::SetDrag(float drag) { _drag = std::max(drag, 0.0f); }

void Rigidbody::SetAngularDrag(float angularDrag) { _angularDrag = std::max(angularDrag, 0.0f); }

void Rigidbody::SetUseGravity(bool useGravity) {
    if (_useGravity == useGravity) return;
    _useGravity = useGravity;
    Refresh();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (_isKinematic == isKinematic) return;
    _isKinematic = isKinematic;
    // A refresh is not enough here, since Bullet files kinematic and dynamic bodies differently;
    // the body is taken in anew.
    if (InPhysics()) PhysicsWorld::Current().RejoinBody(*this);
}

void Rigidbody::SetCollisionDetectionMode(engine::CollisionDetectionMode mode) { _collisionDetectionMode = mode; }

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    if (_constraints == constraints) return;
    _constraints = constraints;
    Refresh();
}

Vector3 Rigidbody::Velocity() const { return FromBullet(_proxy->body->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vector3& velocity) {
    _proxy->body->setLinearVelocity(ToBullet(velocity));
    // Bullet does not move a sleeping body, so without waking it the new velocity would have no
    // effect.
    if (IsDynamicInPhysics()) _proxy->body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const { return FromBullet(_proxy->body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    _proxy->body->setAngularVelocity(ToBullet(angularVelocity));
    if (IsDynamicInPhysics()) _proxy->body->activate(true);
}

Vector3 Rigidbody::Position() const { return InPhysics() ? _proxy->Position() : transform()->Position(); }

Quaternion Rigidbody::Rotation() const { return InPhysics() ? _proxy->Rotation() : transform()->Rotation(); }

void Rigidbody::SetPosition(const Vector3& position) {
    transform()->SetPosition(position);
    // The transform must be set first, because SyncBody takes the pose from it.
    if (InPhysics()) PhysicsWorld::Current().SyncBody(*_proxy);
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    transform()->SetRotation(rotation);
    if (InPhysics()) PhysicsWorld::Current().SyncBody(*_proxy);
}

Vector3 Rigidbody::CenterOfMass() const { return _proxy->centerOfMass; }

Vector3 Rigidbody::WorldCenterOfMass() const {
    // Bullet places a body's origin at its centre of mass, so no offset is added here. The
    // fallback below turns the local centre: at (5, 0, 0) with a half turn about y, a centre of
    // (1, 0, 0) gives (4, 0, 0).
    if (InPhysics()) return FromBullet(_proxy->body->getWorldTransform().getOrigin());
    return transform()->Position() + transform()->Rotation() * _proxy->centerOfMass;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!IsDynamicInPhysics()) return;
    btRigidBody& body = *_proxy->body;
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Acceleration:
            // Bullet divides forces by the mass, so multiplying first cancels it: acceleration 3
            // on mass 2 becomes force 6, which yields 3 again.
            body.applyCentralForce(ToBullet(force * _mass));
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            // Bullet's force and impulse calls apply the linear factor themselves, but
            // setLinearVelocity does not. Without the factor here, a velocity change would push
            // along locked axes.
            body.setLinearVelocity(body.getLinearVelocity() + ToBullet(force) * body.getLinearFactor());
            break;
    }
    body.activate(true);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& position, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    if (!(explosionRadius >= 0.0f)) {
        Log::Error("Rigidbody.AddExplosionForce: the radius must not be negative.", this);
        return;
    }
    if (!IsDynamicInPhysics()) return;
    // Measured on the pose the transform has now.
    PhysicsWorld::Current().SyncBody(*_proxy);
    Vector3 center = WorldCenterOfMass();
    float distance = std::numeric_limits<float>::infinity();
    // Distance runs to the nearest collider surface, so a large body is reached even when its
    // centre lies outside the radius. The next test covers a body without colliders, whose
    // distance would otherwise stay infinite.
    for (const detail::ColliderProxy* part : _proxy->parts)
        distance = std::min(distance, Distance(part->owner.ClosestPoint(position), position));
    if (_proxy->parts.empty()) distance = Distance(center, position);
    if (explosionRadius > 0.0f && distance > explosionRadius) return;
    // Falls off linearly: radius 10 and distance 4 leave 0.6 of the force. A radius of 0 means
    // full force at any distance, and avoids dividing by zero.
    float falloff = explosionRadius > 0.0f ? 1.0f - distance / explosionRadius : 1.0f;
    // Lowering the origin tilts the push upwards without changing the falloff. With the explosion
    // at (0, 0, 0), a modifier of 1 and the centre at (1, 0, 0), the direction is about (0.71,
    // 0.71, 0).
    Vector3 origin = position - Vector3(0.0f, upwardsModifier, 0.0f);
    Vector3 direction = SafeNormalize(center - origin);
    // An explosion right at the centre of mass has no direction of its own: it lifts.
    if (direction == Vector3(0.0f)) direction = Vectors::up;
    AddForce(direction * (explosionForce * falloff), mode);
}

// Only recorded; the fixed step carries it out, so a later call before that step replaces this
// one.
void Rigidbody::MovePosition(const Vector3& position) { _proxy->movePosition = position; }

void Rigidbody::MoveRotation(const Quaternion& rotation) { _proxy->moveRotation = rotation; }

void Rigidbody::Sleep() {
    if (!IsDynamicInPhysics()) return;
    btRigidBody& body = *_proxy->body;
    // Velocities are cleared before the state changes, or the body would resume its old motion on
    // waking.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (IsDynamicInPhysics()) _proxy->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    return IsDynamicInPhysics() && _proxy->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
