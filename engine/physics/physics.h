#pragma once

#include "engine/math/vector.h"
#include "engine/physics/raycast_hit.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Collider;

// Whether a query reports trigger colliders.
enum class QueryTriggerInteraction : int32_t {
    UseGlobal = 0,  // as Physics::QueriesHitTriggers() says (true unless changed)
    Ignore = 1,
    Collide = 2,
};

// The physics of the current world: its settings and its queries. Layer masks have bit n for layer
// n (engine/core/layers.h). Queries see every transform as it is at the call (moved objects are
// brought up to date first), and only colliders that take part: a collider disabled or an object
// deactivated a moment ago is not found. Settings belong to the world and return to their defaults
// with a new one.
class Physics final {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr uint32_t kIgnoreRaycastLayer = 1u << 2;
    static constexpr uint32_t kDefaultRaycastLayers = ~kIgnoreRaycastLayer;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Metres per second squared; (0, -9.81, 0) by default.
    static Vector3 Gravity();
    static void SetGravity(const Vector3& gravity);

    // The layer collision matrix: colliders on two ignoring layers pass through each other with no
    // contact and no event. Symmetric; every pair collides by default. Layers outside 0 to 31 are
    // refused with an error.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // One pair of colliders that pass through each other, as the layer matrix does. Both must take
    // part in the physics (a warning otherwise); the pair is forgotten when either leaves it.
    static void IgnoreCollision(Collider* collider1, Collider* collider2, bool ignore = true);
    static bool GetIgnoreCollision(Collider* collider1, Collider* collider2);

    // The default for QueryTriggerInteraction::UseGlobal; true by default.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hitTriggers);

    // Every collider whose shape overlaps the sphere (touching counts): a collider counts by its
    // surface, wherever its centre is. Triggers are included by default. Each collider once, in no
    // promised order; the pointers are valid until objects are destroyed. A negative radius is
    // refused with an error.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, uint32_t layerMask = kAllLayers,
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first collider along the ray within maxDistance. Colliders the origin lies in are not hit,
    // as the engine did. A zero direction or a distance that is not positive finds nothing.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first collider a sphere of `radius` meets when moved along the ray; colliders it overlaps
    // at the start are not hit.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
