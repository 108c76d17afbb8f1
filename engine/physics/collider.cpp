/*
 * Decides when a collider is in the physics and answers geometric questions about its shape. Being
 * active and being enabled are tracked apart, and Join runs once both hold; Leave undoes it and
 * may be called again without harm. Subclasses supply the scaled shape through ScaledShape, and
 * WorldShape, Bounds and ClosestPoint build on it with the transform as it is at the call. The
 * proxy's role tells whether the collider is out, static or attached to a body.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/collider_proxy.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/rigidbody.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using detail::ColliderRole;

// The end centres of a capsule in its own frame lie this far either side of its centre.
float CapsuleHalfSegment(const Collider::Shape& shape) { return std::max(0.0f, 0.5f * shape.height - shape.radius); }

Vector3 Axis(int axis) {
    Vector3 unit(0.0f);
    unit[axis] = 1.0f;
    return unit;
}

}  // namespace

float Collider::Shape::Volume() const {
    switch (kind) {
        case Kind::Sphere:
            return 4.0f / 3.0f * Mathf::kPI * radius * radius * radius;
        case Kind::Box:
            return 8.0f * halfExtents.x * halfExtents.y * halfExtents.z;
        case Kind::Capsule:
            // Cylinder plus two half spheres: radius 0.5 and height 2 give a half segment of 0.5
            // and a volume of about 1.31.
            return Mathf::kPI * radius * radius * (2.0f * CapsuleHalfSegment(*this) + 4.0f / 3.0f * radius);
    }
    return 0.0f;
}

float Collider::Shape::InscribedRadius() const {
    if (kind == Kind::Box) return std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    return radius;
}

Vector3 Collider::Shape::ClosestPoint(const Vector3& worldCenter, const Quaternion& rotation,
                                      const Vector3& position) const {
    Vector3 local = glm::inverse(rotation) * (position - worldCenter);
    Vector3 nearest = local;
    if (kind == Kind::Box) {
        nearest = glm::clamp(local, -halfExtents, halfExtents);
    } else {
        // A capsule is a sphere swept along a segment: measure from the nearest point of it.
        Vector3 core(0.0f);
        if (kind == Kind::Capsule) {
            float half = CapsuleHalfSegment(*this);
            core[axis] = std::clamp(local[axis], -half, half);
        }
        Vector3 out = local - core;
        float length = glm::length(out);
        // The strict comparison also guards the division: with radius 0 and the point on the core,
        // length is 0 and nothing is divided.
        if (length > radius) nearest = core + out * (radius / length);
    }
    // An inside point goes back exactly as given, without the rounding of a turn into local space
    // and out again.
    if (nearest == local) return position;
    return worldCenter + rotation * nearest;
}

Collider::Collider() : _proxy(std::make_unique<detail::ColliderProxy>(*this)) {}

Collider::~Collider() { Leave(); }

void Collider::OnEnable() {
    _active = true;
    // A disabled collider still records that its object is active, so that SetEnabled can join it
    // later.
    if (_enabled) Join();
}

void Collider::OnDisable() {
    Leave();
    _active = false;
}

void Collider::Join() { PhysicsWorld::Current().AddCollider(*this); }

void Collider::Leave() {
    // The destructor calls this whatever came before, so a collider that is already out must pass
    // through quietly.
    if (_proxy->role == ColliderRole::Out) return;
    if (PhysicsWorld* physics = PhysicsWorld::Find()) physics->RemoveCollider(*this);
}

void Collider::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive object the flag is just stored; OnEnable reads it when the object wakes.
    if (!_active) return;
    if (enabled) {
        Join();
    } else {
        Leave();
    }
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (_isTrigger == isTrigger) return;
    _isTrigger = isTrigger;
    // The role depends on the trigger flag, so this takes the same replacement path as a new size.
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (!IsInPhysics()) return;
    if (PhysicsWorld* physics = PhysicsWorld::Find()) physics->ReplaceCollider(*this);
}

bool Collider::IsInPhysics() const { return _proxy->role != ColliderRole::Out; }

Rigidbody* Collider::AttachedRigidbody() const {
    if (_proxy->role == ColliderRole::Static) return nullptr;
    // In the physics the body is known from the proxy; otherwise the hierarchy is searched, so a
    // collider that is out can still name a body.
    if (_proxy->body != nullptr) return &_proxy->body->owner;
    return gameObject()->GetComponentInParent<Rigidbody>();
}

Collider::Shape Collider::WorldShape() const { return ScaledShape(transform()->LossyScale()); }

engine::Bounds Collider::Bounds() const {
    if (!IsInPhysics()) return {};
    Shape shape = WorldShape();
    Vector3 center = transform()->TransformPoint(shape.center);
    Quaternion rotation = transform()->Rotation();
    engine::Bounds bounds;
    bounds.center = center;
    switch (shape.kind) {
        case Shape::Kind::Sphere:
            bounds.extents = Vector3(shape.radius);
            break;
        case Shape::Kind::Box:
            // Each turned box axis adds its absolute reach on the world axes: half extents (2, 1,
            // 1) turned 90 degrees about Z give (1, 2, 1).
            for (int axis = 0; axis < 3; ++axis)
                bounds.extents += glm::abs(rotation * Axis(axis)) * shape.halfExtents[axis];
            break;
        case Shape::Kind::Capsule:
            // The radius reaches equally far in all directions, so the turn affects the segment
            // alone.
            bounds.extents = glm::abs(rotation * Axis(shape.axis)) * CapsuleHalfSegment(shape) + Vector3(shape.radius);
            break;
    }
    return bounds;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    Shape shape = WorldShape();
    return shape.ClosestPoint(transform()->TransformPoint(shape.center), transform()->Rotation(), position);
}

}  // namespace engine
