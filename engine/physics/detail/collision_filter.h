#pragma once

// Private to engine/physics: which pairs may touch.

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <array>
#include <cstdint>

class btCollisionObject;

namespace engine::detail {

struct ColliderProxy;

// The layer collision matrix and the rules of which objects touch, applied inside Bullet so an
// excluded pair gets neither a contact response nor an event. Whole objects are filtered when Bullet
// pairs them up; a body's parts, one by one, when Bullet walks its compound (through Bullet's
// global child-pair callbacks, which point at the filter alive now). The callbacks only read: they
// run mid-step. A change to the rules takes effect once the objects concerned are paired anew
// (PhysicsWorld refreshes them).
class CollisionFilter final : public btOverlapFilterCallback {
public:
    CollisionFilter();
    ~CollisionFilter() override;
    CollisionFilter(const CollisionFilter&) = delete;
    CollisionFilter& operator=(const CollisionFilter&) = delete;

    bool LayersCollide(int layer1, int layer2) const;
    void SetLayersCollide(int layer1, int layer2, bool collide);
    // Layers and the pair's own ignore.
    bool Allows(const ColliderProxy& a, const ColliderProxy& b) const;
    // Whole objects: never within one body, never two static ones; a solid pair needs a dynamic
    // body, a pair with a trigger any body. Pairs of plain colliders also pass Allows here.
    bool ObjectsMayTouch(const btCollisionObject& a, const btCollisionObject& b) const;

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    std::array<uint32_t, 32> _collides;  // bit n of entry m: layers m and n collide
};

}  // namespace engine::detail
