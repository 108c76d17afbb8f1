/*
 * Keeps a Bullet body in step with its Rigidbody and converts between two poses: Bullet's, at the
 * centre of mass, and the object's own. Position and Place are inverses of each other through
 * centerOfMass. Adding or removing a part changes the compound and the part list together but
 * leaves mass and centre stale until Refresh recomputes them. ColliderOf and ShapeTransform lead
 * from Bullet's objects back to colliders and their placement, relying on part indices matching
 * the compound's child indices.
 */
#include "engine/physics/detail/body_proxy.h"

#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/collider_proxy.h"
#include "engine/physics/rigidbody.h"

#include <algorithm>

namespace engine::detail {
namespace {

// Bullet's defaults let bodies slower than 0.8 m/s fall asleep; these are closer to the engine's.
constexpr float kLinearSleepThreshold = 0.1f;
constexpr float kAngularSleepThreshold = 0.1f;

btVector3 AxisFactors(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
    // A factor of 0 stops motion along or about that world axis: freezing Y alone gives (1, 0, 1).
    return btVector3(HasConstraint(set, x) ? 0.0f : 1.0f, HasConstraint(set, y) ? 0.0f : 1.0f,
                     HasConstraint(set, z) ? 0.0f : 1.0f);
}

}  // namespace

BodyProxy::BodyProxy(Rigidbody& rigidbody) : owner(rigidbody), compound(std::make_unique<btCompoundShape>(false)) {
    // Mass 1 and zero inertia just get the body built; Refresh sets the values from the Rigidbody.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound.get(), btVector3(0, 0, 0));
    body = std::make_unique<btRigidBody>(info);
    body->setUserIndex(kBodyObjectTag);
    // ColliderOf casts this pointer back according to the tag, so tag and pointer type must change
    // together.
    body->setUserPointer(this);
    // Gravity is set per body (UseGravity), never by the Bullet world.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setSleepingThresholds(kLinearSleepThreshold, kAngularSleepThreshold);
}

BodyProxy::~BodyProxy() = default;

Vector3 BodyProxy::Position() const {
    const btTransform& transform = body->getWorldTransform();
    // With the centre of mass at (0, 1, 0), no turn and Bullet's origin at (0, 5, 0), the object
    // is at (0, 4, 0).
    return FromBullet(transform.getOrigin()) - Rotation() * centerOfMass;
}

Quaternion BodyProxy::Rotation() const { return FromBullet(body->getWorldTransform().getRotation()); }

void BodyProxy::Place(const Vector3& position, const Quaternion& rotation, bool teleport) {
    // Normalized before it turns the offset, since a quaternion off unit length would also stretch
    // it.
    Quaternion unit = Normalize(rotation);
    btTransform transform = ToBullet(position + unit * centerOfMass, unit);
    body->setWorldTransform(transform);
    if (teleport) body->setInterpolationWorldTransform(transform);
}

void BodyProxy::AddPart(ColliderProxy& part) {
    part.partIndex = static_cast<int>(parts.size());
    parts.push_back(&part);
    // Uses the centre of mass from before this part counted; Refresh moves all children once the
    // new centre is known.
    compound->addChildShape(ToBullet(part.position - centerOfMass, part.rotation), part.shape.get());
}

void BodyProxy::RemovePart(ColliderProxy& part) {
    auto index = static_cast<size_t>(part.partIndex);
    // Bullet moves the last child into the freed slot; the list follows it.
    compound->removeChildShapeByIndex(part.partIndex);
    parts[index] = parts.back();
    parts.pop_back();
    // When the removed part was the last one, nothing moved into its slot and there is no index to
    // correct.
    if (index < parts.size()) parts[index]->partIndex = static_cast<int>(index);
    part.partIndex = -1;
}

void BodyProxy::Refresh(const Vector3& gravity) {
    // Read the pose before centerOfMass changes: Position combines it with Bullet's transform, and
    // a new centre with the old transform would shift the object.
    Vector3 position = Position();
    Quaternion rotation = Rotation();

    Vector3 weighted(0.0f);
    float volume = 0.0f;
    for (const ColliderProxy* part : parts) {
        float partVolume = part->geometry.Volume();
        // Volume serves as weight, as if density were uniform: volumes 1 and 3 at x = 0 and x = 4
        // put the centre at x = 3. Followers add nothing.
        weighted += part->position * partVolume;
        volume += partVolume;
    }
    // Without parts, or with parts of no volume, the centre falls back to the body's origin
    // instead of dividing by 0.
    centerOfMass = volume > 0.0f ? weighted / volume : Vector3(0.0f);
    // The false puts off the bounds update, which then runs once after the loop rather than for
    // each child.
    for (size_t i = 0; i < parts.size(); ++i)
        compound->updateChildTransform(static_cast<int>(i),
                                       ToBullet(parts[i]->position - centerOfMass, parts[i]->rotation), false);
    compound->recalculateLocalAabb();
    // Bullet's transform must follow the new centre of mass; as a teleport, that shift is not
    // taken for motion of a kinematic body.
    Place(position, rotation, true);

    if (owner.IsKinematic()) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet treats mass 0 as immovable, so forces and contacts do not push a kinematic body.
        body->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        body->setCollisionFlags(body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        btVector3 inertia(0, 0, 0);
        // One part sits on the centre of mass: its own inertia is exact, the compound's is a box
        // around all parts.
        if (parts.size() == 1) {
            parts[0]->shape->calculateLocalInertia(owner.Mass(), inertia);
        } else if (!parts.empty()) {
            compound->calculateLocalInertia(owner.Mass(), inertia);
        }
        body->setMassProps(owner.Mass(), inertia);
    }
    // The world inertia depends on both the rotation and the mass properties, so this comes after
    // Place and setMassProps.
    body->updateInertiaTensor();
    // Bullet keeps gravity as a force, so it follows the mass.
    body->setGravity(owner.UseGravity() && !owner.IsKinematic() ? ToBullet(gravity) : btVector3(0, 0, 0));
    RigidbodyConstraints constraints = owner.Constraints();
    body->setLinearFactor(AxisFactors(constraints, RigidbodyConstraints::FreezePositionX,
                                      RigidbodyConstraints::FreezePositionY, RigidbodyConstraints::FreezePositionZ));
    body->setAngularFactor(AxisFactors(constraints, RigidbodyConstraints::FreezeRotationX,
                                       RigidbodyConstraints::FreezeRotationY, RigidbodyConstraints::FreezeRotationZ));
}

bool BodyProxy::IsDynamic() const { return !owner.IsKinematic(); }

btTransform BodyProxy::FollowerTransform(const ColliderProxy& follower) const {
    // Followers are not children of the compound, so their offset from the centre of mass is
    // applied here by hand.
    return body->getWorldTransform() * ToBullet(follower.position - centerOfMass, follower.rotation);
}

ColliderProxy* ColliderOf(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() == kColliderObjectTag) return static_cast<ColliderProxy*>(object.getUserPointer());
    if (object.getUserIndex() != kBodyObjectTag) return nullptr;
    const auto* proxy = static_cast<const BodyProxy*>(object.getUserPointer());
    // An index that names no part, such as -1, gives null instead of reading outside the list.
    if (childIndex < 0 || childIndex >= static_cast<int>(proxy->parts.size())) return nullptr;
    return proxy->parts[static_cast<size_t>(childIndex)];
}

btTransform ShapeTransform(const ColliderProxy& collider) {
    // A part is placed by its body's compound, so its own collision object is not consulted;
    // static colliders and followers have theirs.
    if (collider.role != ColliderRole::Part) return collider.object->getWorldTransform();
    return collider.body->body->getWorldTransform() * collider.body->compound->getChildTransform(collider.partIndex);
}

}  // namespace engine::detail
