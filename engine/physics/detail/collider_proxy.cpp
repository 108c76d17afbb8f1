/*
 * Builds the Bullet shape for a collider from its world-sized geometry and ties both the shape and
 * the collision object back to the proxy. The unclamped geometry is kept beside the shape, so
 * volumes come from the true sizes.
 */
#include "engine/physics/detail/collider_proxy.h"

#include "engine/core/transform.h"
#include "engine/physics/detail/bullet_math.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace engine::detail {
namespace {

// Bullet's solvers misbehave on degenerate shapes; a collider scaled to nothing stays this big.
constexpr float kMinSize = 1e-4f;
// Bullet keeps a box's margin inside its faces; small boxes need a smaller one.
constexpr float kBoxMargin = 0.04f;

std::unique_ptr<btCollisionShape> MakeShape(const Collider::Shape& geometry) {
    switch (geometry.kind) {
        case Collider::Shape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(geometry.radius, kMinSize));
        case Collider::Shape::Kind::Box: {
            Vector3 half = glm::max(geometry.halfExtents, Vector3(kMinSize));
            auto box = std::make_unique<btBoxShape>(ToBullet(half));
            // A smallest half extent of 0.02 gives a margin of 0.01; from 0.08 upwards the full
            // 0.04 applies.
            box->setMargin(std::min(kBoxMargin, 0.5f * std::min({half.x, half.y, half.z})));
            return box;
        }
        case Collider::Shape::Kind::Capsule: {
            float radius = std::max(geometry.radius, kMinSize);
            // Height 2 and radius 0.5 leave 1 between the centres. Raising a tiny radius to the
            // minimum can exceed half the height, hence the floor at 0.
            float between = std::max(geometry.height - 2.0f * radius, 0.0f);  // Bullet: between the end centres
            if (geometry.axis == 0) return std::make_unique<btCapsuleShapeX>(radius, between);
            if (geometry.axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, between);
            return std::make_unique<btCapsuleShape>(radius, between);
        }
    }
    return nullptr;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider) : owner(collider), object(std::make_unique<btCollisionObject>()) {
    object->setUserIndex(kColliderObjectTag);
    object->setUserPointer(this);
}

ColliderProxy::~ColliderProxy() = default;

void ColliderProxy::BuildShape() {
    scale = owner.transform()->LossyScale();
    geometry = owner.WorldShape();
    // This frees the previous shape. A compound holds just a bare pointer to it, so the part must
    // be out of the compound first.
    shape = MakeShape(geometry);
    shape->setUserPointer(this);
}

bool ColliderProxy::Ignores(const ColliderProxy& other) const {
    // Searches this proxy's own list alone; an entry in the other one's list does not count here.
    return std::find(ignored.begin(), ignored.end(), &other) != ignored.end();
}

}  // namespace engine::detail
