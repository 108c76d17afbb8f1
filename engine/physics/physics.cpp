/*
 * Checks the arguments of physics calls and hands the work to the current world's PhysicsWorld,
 * which holds the settings. The queries share one path: refuse unusable arguments, bring moved
 * transforms into Bullet, build a filter, then search the Bullet world. The sync must come before
 * the search, or a moved object would be found at its old pose. PhysicsWorld::Current() creates
 * the physics when missing, so even reading the gravity can bring it into being.
 */
#include "engine/physics/physics.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/physics_queries.h"
#include "engine/physics/detail/physics_world.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {
namespace {

// Layers index the bits of a 32-bit mask, so 31 passes while -1 and 32 are refused. `operation`
// only names the caller in the message.
bool CheckLayers(std::string_view operation, int layer1, int layer2) {
    if (layer1 >= 0 && layer1 < 32 && layer2 >= 0 && layer2 < 32) return true;
    Log::Error(
        fmt::format("Physics.{0}: layers must be between 0 and 31 (got {1} and {2}).", operation, layer1, layer2));
    return false;
}

// Direction made unit; false (and nothing to query) for a zero or broken one.
bool UnitDirection(const Vector3& direction, Vector3& unit) {
    unit = SafeNormalize(direction);
    // NaN compares unequal to zero and would pass the first test alone; the finite checks refuse
    // it.
    return unit != Vector3(0.0f) && std::isfinite(unit.x) && std::isfinite(unit.y) && std::isfinite(unit.z);
}

detail::QueryFilter MakeFilter(PhysicsWorld& physics, uint32_t layerMask, QueryTriggerInteraction triggers) {
    detail::QueryFilter filter;
    filter.layerMask = layerMask;
    // Only UseGlobal reads the world's setting, at the time of the query. With that setting false,
    // Collide still reports triggers; with it true, Ignore still leaves them out.
    filter.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal ? physics.QueriesHitTriggers()
                                                                        : triggers == QueryTriggerInteraction::Collide;
    return filter;
}

}  // namespace

Vector3 Physics::Gravity() { return PhysicsWorld::Current().Gravity(); }

void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Current().SetGravity(gravity); }

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!CheckLayers("IgnoreLayerCollision", layer1, layer2)) return;
    // The filter keeps which layers collide, the opposite of what callers pass, hence the negation
    // here and in the getter.
    PhysicsWorld::Current().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Refused layers read as not ignored, after the error is logged.
    if (!CheckLayers("GetIgnoreLayerCollision", layer1, layer2)) return false;
    return !PhysicsWorld::Current().Filter().LayersCollide(layer1, layer2);
}

void Physics::IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore) {
    if (!IsAlive(collider1) || !IsAlive(collider2)) {
        Log::Error("Physics.IgnoreCollision: both colliders are needed.");
        return;
    }
    PhysicsWorld::Current().SetIgnore(*collider1, *collider2, ignore);
}

bool Physics::GetIgnoreCollision(Collider* collider1, Collider* collider2) {
    // Asking about a missing collider is answered quietly, while IgnoreCollision logs an error for
    // it.
    if (!IsAlive(collider1) || !IsAlive(collider2)) return false;
    return PhysicsWorld::Current().Ignores(*collider1, *collider2);
}

bool Physics::QueriesHitTriggers() { return PhysicsWorld::Current().QueriesHitTriggers(); }

void Physics::SetQueriesHitTriggers(bool hitTriggers) { PhysicsWorld::Current().SetQueriesHitTriggers(hitTriggers); }

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    // Written as a negated comparison so that NaN is refused along with negative values; a radius
    // of 0 passes.
    if (!(radius >= 0.0f)) {
        Log::Error("Physics.OverlapSphere: the radius must not be negative.");
        return {};
    }
    PhysicsWorld& physics = PhysicsWorld::Current();
    physics.SyncTransforms();
    return detail::OverlapSphere(physics.Bullet(), center, radius, MakeFilter(physics, layerMask, triggers));
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
    Vector3 unit;
    // NaN fails the comparison and infinity passes it. These cases return without a log and leave
    // `hit` untouched. The direction's length does not matter: (0, 0, 10) is cast as (0, 0, 1).
    if (!(maxDistance > 0.0f) || !UnitDirection(direction, unit)) return false;
    PhysicsWorld& physics = PhysicsWorld::Current();
    physics.SyncTransforms();
    // The last argument asks for the nearest hit only; RaycastAll passes true to get them all.
    std::vector<RaycastHit> hits =
        detail::Raycast(physics.Bullet(), origin, unit, maxDistance, MakeFilter(physics, layerMask, triggers), false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
    Vector3 unit;
    if (!(maxDistance > 0.0f) || !UnitDirection(direction, unit)) return {};
    PhysicsWorld& physics = PhysicsWorld::Current();
    physics.SyncTransforms();
    return detail::Raycast(physics.Bullet(), origin, unit, maxDistance, MakeFilter(physics, layerMask, triggers), true);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    // Tested before the direction and distance, so a bad radius is logged even when the cast would
    // find nothing anyway.
    if (!(radius >= 0.0f)) {
        Log::Error("Physics.SphereCast: the radius must not be negative.");
        return false;
    }
    Vector3 unit;
    if (!(maxDistance > 0.0f) || !UnitDirection(direction, unit)) return false;
    PhysicsWorld& physics = PhysicsWorld::Current();
    physics.SyncTransforms();
    return detail::SphereCast(physics.Bullet(), origin, radius, unit, maxDistance,
                              MakeFilter(physics, layerMask, triggers), hit);
}

}  // namespace engine
