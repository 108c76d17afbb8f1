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

// Keeps `hit` when it is the earliest seen on its body.
void KeepEarliestPerBody(std::vector<SweptHit>& hits, const SweptHit& hit) {
    auto same = std::find_if(hits.begin(), hits.end(),
                             [&](const SweptHit& kept) { return kept.other->body == hit.other->body; });
    if (same == hits.end()) {
        hits.push_back(hit);
    } else if (hit.fraction < same->fraction) {
        *same = hit;
    }
}

class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    // With everyDynamicBody the sweep goes on past a hit and keeps the earliest on each dynamic
    // body; otherwise only the closest hit is kept.
    SweepCallback(const CollisionFilter& filter, const BodyProxy& body, ColliderProxy& part, const btVector3& motion,
                  bool everyDynamicBody)
        : _filter(filter), _body(body), _part(part), _motion(motion), _everyDynamicBody(everyDynamicBody) {}

    const std::vector<SweptHit>& Hits() const { return _hits; }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object.hasContactResponse() && _filter.ObjectsMayTouch(*_body.body, object);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderProxy* hit = ColliderOf(*result.m_hitCollisionObject, child);
        if (hit == nullptr || hit->owner.IsTrigger() || !_filter.Allows(_part, *hit)) return m_closestHitFraction;
        if (_everyDynamicBody && (hit->body == nullptr || !hit->body->IsDynamic())) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Grazing or leaving a surface does not stop the body, only moving into it.
        if (normal.dot(_motion) >= 0.0f) return m_closestHitFraction;
        // A convex sweep reports its hit point in world space.
        SweptHit found{result.m_hitFraction, &_part, hit, result.m_hitPointLocal, normal.normalized(), _motion};
        if (_everyDynamicBody) {
            KeepEarliestPerBody(_hits, found);
        } else {
            m_closestHitFraction = result.m_hitFraction;
            _hits.assign(1, found);
        }
        return m_closestHitFraction;
    }

private:
    const CollisionFilter& _filter;
    const BodyProxy& _body;
    ColliderProxy& _part;
    btVector3 _motion;
    bool _everyDynamicBody;
    std::vector<SweptHit> _hits;
};

// Sweeps each part that moved farther than the largest sphere inside it (a shorter move skips
// over nothing) and hands its hits to `take`. A moving body's parts cannot pass anything their
// centres do not cross, so that sphere stands in for each; a kinematic body pushes whatever its
// parts pass over, so they sweep whole.
template <class Take>
void SweepParts(const btCollisionWorld& world, const CollisionFilter& filter, const BodyProxy& body, bool kinematic,
                Take&& take) {
    const btTransform& before = body.transformBeforeStep;
    const btTransform& after = body.body->getWorldTransform();
    for (ColliderProxy* part : body.parts) {
        float radius = std::max(part->geometry.InscribedRadius(), kMinProbeRadius);
        const btTransform& local = body.compound->getChildTransform(part->partIndex);
        btTransform start = before * local;
        btTransform end = after * local;
        btVector3 motion = end.getOrigin() - start.getOrigin();
        if (motion.length() <= radius) continue;
        SweepCallback callback(filter, body, *part, motion, kinematic);
        if (kinematic) {
            // Every shape a collider builds is convex.
            world.convexSweepTest(static_cast<const btConvexShape*>(part->shape.get()), start, end, callback);
        } else {
            btSphereShape probe(radius);
            world.convexSweepTest(&probe, btTransform(btQuaternion::getIdentity(), start.getOrigin()),
                                  btTransform(btQuaternion::getIdentity(), end.getOrigin()), callback);
        }
        take(callback.Hits());
    }
}

}  // namespace

SweptHit ContinuousHit(const btCollisionWorld& world, const CollisionFilter& filter, const BodyProxy& body) {
    SweptHit first;
    SweepParts(world, filter, body, false, [&](const std::vector<SweptHit>& hits) {
        for (const SweptHit& hit : hits)
            if (hit.fraction < first.fraction) first = hit;
    });
    return first;
}

std::vector<SweptHit> ContinuousHitsOnDynamicBodies(const btCollisionWorld& world, const CollisionFilter& filter,
                                                    const BodyProxy& body) {
    std::vector<SweptHit> earliest;
    SweepParts(world, filter, body, true, [&](const std::vector<SweptHit>& hits) {
        for (const SweptHit& hit : hits) KeepEarliestPerBody(earliest, hit);
    });
    std::stable_sort(earliest.begin(), earliest.end(),
                     [](const SweptHit& a, const SweptHit& b) { return a.fraction < b.fraction; });
    return earliest;
}

}  // namespace engine::detail
