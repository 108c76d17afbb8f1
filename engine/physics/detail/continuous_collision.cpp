#include "engine/physics/detail/continuous_collision.h"

#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/collider_proxy.h"
#include "engine/physics/detail/collision_filter.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace engine::detail {
namespace {

constexpr float kMinProbeRadius = 1e-4f;

class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const CollisionFilter& filter, const BodyProxy& body, ColliderProxy& part, const btVector3& motion)
        : _filter(filter), _body(body), _part(part), _motion(motion) {}

    // The closest hit so far; its fraction is m_closestHitFraction.
    const SweptHit& Hit() const { return _hit; }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object.hasContactResponse() && _filter.ObjectsMayTouch(*_body.body, object);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* hit = ColliderOf(*result.m_hitCollisionObject, child);
        if (hit == nullptr || hit->owner.IsTrigger() || !_filter.Allows(_part, *hit)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Grazing or leaving a surface does not stop the body, only moving into it.
        if (normal.dot(_motion) >= 0.0f) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        // A convex sweep reports its hit point in world space.
        _hit = {result.m_hitFraction, &_part, hit, result.m_hitPointLocal, normal.normalized()};
        return m_closestHitFraction;
    }

private:
    const CollisionFilter& _filter;
    const BodyProxy& _body;
    ColliderProxy& _part;
    btVector3 _motion;
    SweptHit _hit;
};

}  // namespace

SweptHit ContinuousHit(const btCollisionWorld& world, const CollisionFilter& filter, const BodyProxy& body) {
    const btTransform& before = body.transformBeforeStep;
    const btTransform& after = body.body->getWorldTransform();
    SweptHit first;
    for (ColliderProxy* part : body.parts) {
        float radius = std::max(part->geometry.InscribedRadius(), kMinProbeRadius);
        btVector3 local = ToBullet(part->position - body.centerOfMass);
        btVector3 start = before * local;
        btVector3 end = after * local;
        btVector3 motion = end - start;
        if (motion.length() <= radius) continue;
        btSphereShape probe(radius);
        SweepCallback callback(filter, body, *part, motion);
        world.convexSweepTest(&probe, btTransform(btQuaternion::getIdentity(), start),
                              btTransform(btQuaternion::getIdentity(), end), callback);
        if (callback.hasHit() && callback.Hit().fraction < first.fraction) first = callback.Hit();
    }
    return first;
}

}  // namespace engine::detail
