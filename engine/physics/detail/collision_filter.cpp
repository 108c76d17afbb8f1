/*
 * Decides which pairs of Bullet objects and child shapes may touch. For whole objects Bullet calls
 * needBroadphaseCollision, and ObjectsMayTouch answers from the body, trigger and dynamic state
 * that Describe reads off each object's tag. For compounds, Bullet's child-pair callbacks reach
 * Allows through g_active, which the constructor sets and the destructor clears.
 */
#include "engine/physics/detail/collision_filter.h"

#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/collider_proxy.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

namespace engine::detail {
namespace {

// Bullet's child-pair callbacks are plain function pointers and carry no context, so they find the
// filter here. The one constructed last is in force.
const CollisionFilter* g_active = nullptr;

// Shapes that belong to no collider are not ours to filter.
bool ChildPairAllowed(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    const ColliderProxy* a = ColliderOf(*shape0);
    const ColliderProxy* b = ColliderOf(*shape1);
    if (a == nullptr || b == nullptr || g_active == nullptr) return true;
    return g_active->Allows(*a, *b);
}

struct Side {
    const BodyProxy* body = nullptr;          // the body it is or moves with
    const ColliderProxy* collider = nullptr;  // null for a body
    bool trigger = false;
    bool dynamicBody = false;
};

bool Describe(const btCollisionObject& object, Side& side) {
    if (object.getUserIndex() == kBodyObjectTag) {
        side.body = static_cast<const BodyProxy*>(object.getUserPointer());
        side.dynamicBody = side.body->IsDynamic();
        return true;
    }
    if (object.getUserIndex() == kColliderObjectTag) {
        side.collider = static_cast<const ColliderProxy*>(object.getUserPointer());
        // Null for a Static collider, the carrying body for a Follower, so a trigger and the body
        // it rides on count as one body below.
        side.body = side.collider->body;
        side.trigger = side.collider->owner.IsTrigger();
        return true;
    }
    return false;
}

}  // namespace

CollisionFilter::CollisionFilter() {
    _collides.fill(0xFFFFFFFFu);
    g_active = this;
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
}

CollisionFilter::~CollisionFilter() {
    // When a newer filter has taken over, its callbacks must stay installed.
    if (g_active != this) return;
    g_active = nullptr;
    gCompoundChildShapePairCallback = nullptr;
    gCompoundCompoundChildShapePairCallback = nullptr;
}

bool CollisionFilter::LayersCollide(int layer1, int layer2) const {
    // Layers must lie in 0 to 31. For layers 2 and 5 this reads bit 5 of entry 2.
    return (_collides[static_cast<size_t>(layer1)] >> layer2 & 1u) != 0;
}

void CollisionFilter::SetLayersCollide(int layer1, int layer2, bool collide) {
    uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    // Both rows change together so that LayersCollide gives one answer in either order. Clearing 2
    // and 5 drops bit 5 of row 2 and bit 2 of row 5; for equal layers both references name one row
    // and the same bit is written twice.
    auto& row1 = _collides[static_cast<size_t>(layer1)];
    auto& row2 = _collides[static_cast<size_t>(layer2)];
    row1 = collide ? (row1 | bit2) : (row1 & ~bit2);
    row2 = collide ? (row2 | bit1) : (row2 & ~bit1);
}

bool CollisionFilter::Allows(const ColliderProxy& a, const ColliderProxy& b) const {
    // Asking one side is enough, as ignore entries go both ways.
    return LayersCollide(a.layer, b.layer) && !a.Ignores(b);
}

bool CollisionFilter::ObjectsMayTouch(const btCollisionObject& a, const btCollisionObject& b) const {
    Side sideA, sideB;
    if (!Describe(a, sideA) || !Describe(b, sideB)) return false;
    if (sideA.body == nullptr && sideB.body == nullptr) return false;
    // Both null was refused just above, so equality here means one real body.
    if (sideA.body == sideB.body) return false;
    if (!sideA.trigger && !sideB.trigger && !sideA.dynamicBody && !sideB.dynamicBody) return false;
    // Layers can be settled now only when each side is a single collider. A body's parts may
    // differ in layer, so such a pair passes here and its child shapes are asked one by one.
    if (sideA.collider != nullptr && sideB.collider != nullptr) return Allows(*sideA.collider, *sideB.collider);
    // A body with no solid collider has nothing to touch with.
    if (sideA.collider == nullptr && sideA.body->parts.empty()) return false;
    if (sideB.collider == nullptr && sideB.body->parts.empty()) return false;
    return true;
}

bool CollisionFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    return ObjectsMayTouch(*static_cast<const btCollisionObject*>(proxy0->m_clientObject),
                           *static_cast<const btCollisionObject*>(proxy1->m_clientObject));
}

}  // namespace engine::detail
