/*
 * Answers overlap, ray and sphere-cast queries against a Bullet world. Bullet's broadphase, ray
 * test or sweep proposes collision objects; each is mapped back to collider proxies, and a proxy
 * counts only if it passes the caller's filter and a nearest-point test. Raycast and SphereCast
 * first clip their length to the world's bounds, then turn the hit fractions Bullet reports back
 * into distances by that same length. OverlapSphere takes only candidates from Bullet and measures
 * the distances itself. Nothing is kept between calls.
 */
#include "engine/physics/detail/physics_queries.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/body_proxy.h"
#include "engine/physics/detail/bullet_math.h"
#include "engine/physics/detail/collider_proxy.h"
#include "engine/physics/rigidbody.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>

namespace engine::detail {
namespace {

// A point probe would make Bullet's sweeps degenerate; a zero radius sweeps with this one.
constexpr float kMinProbeRadius = 1e-4f;
// Rays end this far past the world's bounds.
constexpr float kRayMargin = 1.0f;

// Keeps the callbacks to objects tagged as a lone collider or as a body; other objects are turned
// away before Bullet tests their shapes.
bool IsOurs(const btBroadphaseProxy* proxy) {
    int tag = static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex();
    return tag == kColliderObjectTag || tag == kBodyObjectTag;
}

// Bullet reports a compound's child in the triangle index. A shape without such info gives a null
// pointer, passed on as -1.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) { return info != nullptr ? info->m_triangleIndex : -1; }

// The rigidbody is the one the collider is attached to, for a trigger that follows a body as well;
// it is null for a static collider.
RaycastHit MakeHit(const ColliderProxy& collider, const Vector3& point, const btVector3& normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = SafeNormalize(FromBullet(normal));
    hit.distance = distance;
    hit.collider = &collider.owner;
    hit.rigidbody = collider.body != nullptr ? &collider.body->owner : nullptr;
    return hit;
}

// The collider's point nearest to `point`, on the pose Bullet has for it.
Vector3 NearestPoint(const ColliderProxy& collider, const Vector3& point) {
    btTransform transform = ShapeTransform(collider);
    return collider.geometry.ClosestPoint(FromBullet(transform.getOrigin()), FromBullet(transform.getRotation()),
                                          point);
}

// Bullet does not promise to skip rays starting inside a shape; the engine's queries did.
bool ContainsPoint(const ColliderProxy& collider, const Vector3& point) {
    // There is no tolerance: only a point that ClosestPoint hands back unchanged counts as inside,
    // so one just off the surface is outside.
    return NearestPoint(collider, point) == point;
}

// A ray long enough to cross every object, so hit fractions keep their precision.
float RayLength(btCollisionWorld& world, const Vector3& origin, const Vector3& direction, float maxDistance) {
    btVector3 min, max;
    world.getBroadphase()->getBroadphaseAabb(min, max);
    // Starting from zero keeps the reach from going negative when the whole world lies behind the
    // origin; the ray is then at most the margin long.
    float reach = 0.0f;
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits of the corner number pick max or min per axis: corner 5, binary 101,
        // is (max.x, min.y, max.z).
        Vector3 point(corner & 1 ? max.x() : min.x(), corner & 2 ? max.y() : min.y(), corner & 4 ? max.z() : min.z());
        reach = std::max(reach, Dot(point - origin, direction));
    }
    // With bounds reaching 40 along the direction, a maxDistance of 1000 becomes 41 and one of 10
    // stays 10. An infinite maxDistance becomes finite here too.
    return std::min(maxDistance, reach + kRayMargin);
}

// Every object whose broadphase box meets the query's.
class Candidates final : public btBroadphaseAabbCallback {
public:
    // Gathers without looking at tags or layers; OverlapSphere sorts those out afterwards.
    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }

    std::vector<const btCollisionObject*> objects;
};

// Without _all, each accepted hit replaces the one before and pulls m_closestHitFraction in, so
// Bullet can skip what lies farther. With _all, the fraction stays at its initial 1 and accepted
// hits pile up in the order Bullet finds them. The filter is held by reference and must outlive
// the callback.
class RayCallback final : public btCollisionWorld::RayResultCallback {
public:
    RayCallback(const QueryFilter& filter, const Vector3& origin, bool all)
        : _filter(filter), _origin(origin), _all(all) {}

    // Takes the place of Bullet's group and mask test. Layers are judged per collider in
    // addSingleResult, since the parts of one body can be on different layers.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsOurs(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        ColliderProxy* collider = ColliderOf(*result.m_collisionObject, ChildIndex(result.m_localShapeInfo));
        // Returning the fraction unchanged leaves no trace of a refused hit, so the ray goes on to
        // whatever lies behind it.
        if (collider == nullptr || !_filter.Accepts(*collider) || ContainsPoint(*collider, _origin))
            return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (!_all) {
            hits.clear();
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
        }
        hits.push_back({collider, result.m_hitFraction, normal});
        return m_closestHitFraction;
    }

    struct Hit {
        const ColliderProxy* collider;
        float fraction;
        btVector3 normal;
    };
    std::vector<Hit> hits;

private:
    const QueryFilter& _filter;
    Vector3 _origin;
    bool _all;
};

// Keeps a single hit, the nearest accepted so far; a collider still null after the sweep means
// that nothing was hit.
class CastCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    CastCallback(const QueryFilter& filter, const Vector3& origin, float radius)
        : _filter(filter), _origin(origin), _radius(radius) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return IsOurs(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        if (result.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        ColliderProxy* collider = ColliderOf(*result.m_hitCollisionObject, ChildIndex(result.m_localShapeInfo));
        if (collider == nullptr || !_filter.Accepts(*collider)) return m_closestHitFraction;
        // What the sphere overlaps where it starts is not hit, as the engine's casts did.
        if (Distance(NearestPoint(*collider, _origin), _origin) <= _radius) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        this->collider = collider;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Despite its name, Bullet gives this point in world space, so it needs no transform.
        point = FromBullet(result.m_hitPointLocal);
        return m_closestHitFraction;
    }

    const ColliderProxy* collider = nullptr;
    btVector3 normal;
    Vector3 point{0.0f};

private:
    const QueryFilter& _filter;
    Vector3 _origin;
    float _radius;
};

}  // namespace

bool QueryFilter::Accepts(const ColliderProxy& collider) const {
    // The shift binds tighter than the mask. With layerMask 0x8, layer 3 gives 8 >> 3 = 1 and
    // passes, while layer 2 gives 2, whose low bit is 0, and fails. The layer has to be within 0
    // to 31 for the shift to be defined.
    return (layerMask >> collider.layer & 1u) != 0 && (hitTriggers || !collider.owner.IsTrigger());
}

std::vector<Collider*> OverlapSphere(btCollisionWorld& world, const Vector3& center, float radius,
                                     const QueryFilter& filter) {
    // Exact distances to the shapes: Bullet's contact tests would solve penetration depths for
    // every shape deep inside a blast, and a yes or no is all that is asked.
    Candidates candidates;
    btVector3 reach(radius, radius, radius);
    world.getBroadphase()->aabbTest(ToBullet(center) - reach, ToBullet(center) + reach, candidates);
    std::vector<Collider*> found;
    auto consider = [&](const ColliderProxy& collider) {
        if (filter.Accepts(collider) && Distance(NearestPoint(collider, center), center) <= radius)
            found.push_back(&collider.owner);
    };
    for (const btCollisionObject* object : candidates.objects) {
        if (object->getUserIndex() == kColliderObjectTag) {
            consider(*static_cast<const ColliderProxy*>(object->getUserPointer()));
        } else if (object->getUserIndex() == kBodyObjectTag) {
            // A body's box meeting the query says nothing about which part is near, so each part
            // is measured on its own and can be reported on its own.
            for (const ColliderProxy* part : static_cast<const BodyProxy*>(object->getUserPointer())->parts)
                consider(*part);
        }
    }
    return found;
}

std::vector<RaycastHit> Raycast(btCollisionWorld& world, const Vector3& origin, const Vector3& direction,
                                float maxDistance, const QueryFilter& filter, bool all) {
    float length = RayLength(world, origin, direction, maxDistance);
    // Written as a negation so that a NaN maxDistance is turned away along with zero and negative
    // ones.
    if (!(length > 0.0f)) return {};
    RayCallback callback(filter, origin, all);
    world.rayTest(ToBullet(origin), ToBullet(origin + direction * length), callback);
    // Bullet finds hits in no order of distance. Equal fractions stay in the order they were
    // found.
    std::stable_sort(callback.hits.begin(), callback.hits.end(),
                     [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> hits;
    hits.reserve(callback.hits.size());
    for (const auto& hit : callback.hits) {
        // A fraction of 0.25 on a ray 40 long is a distance of 10; this holds only for a unit
        // direction.
        float distance = hit.fraction * length;
        hits.push_back(MakeHit(*hit.collider, origin + direction * distance, hit.normal, distance));
    }
    return hits;
}

bool SphereCast(btCollisionWorld& world, const Vector3& origin, float radius, const Vector3& direction,
                float maxDistance, const QueryFilter& filter, RaycastHit& hit) {
    float length = RayLength(world, origin, direction, maxDistance);
    if (!(length > 0.0f)) return false;
    btSphereShape sphere(std::max(radius, kMinProbeRadius));
    // The callback gets the caller's radius, not the raised one, so a zero radius skips only
    // colliders that contain the start.
    CastCallback callback(filter, origin, radius);
    world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), ToBullet(origin)),
                          btTransform(btQuaternion::getIdentity(), ToBullet(origin + direction * length)), callback);
    // The caller's hit is left as it was on a miss.
    if (callback.collider == nullptr) return false;
    // The distance is how far the sphere's centre travelled, not how far the touched point is from
    // the origin.
    hit = MakeHit(*callback.collider, callback.point, callback.normal, callback.m_closestHitFraction * length);
    return true;
}

}  // namespace engine::detail
