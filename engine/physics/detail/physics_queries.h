#pragma once

// Private to engine/physics: the queries, run on a Bullet world whose transforms are up to date.

#include "engine/math/vector.h"
#include "engine/physics/raycast_hit.h"

#include <cstdint>
#include <vector>

class btCollisionWorld;

namespace engine {

class Collider;

namespace detail {

struct ColliderProxy;

// Which colliders a query reports.
struct QueryFilter {
    uint32_t layerMask = 0xFFFFFFFFu;
    bool hitTriggers = true;

    bool Accepts(const ColliderProxy& collider) const;
};

std::vector<Collider*> OverlapSphere(btCollisionWorld& world, const Vector3& center, float radius,
                                     const QueryFilter& filter);
// Hits along the ray from `origin` along the unit `direction`, nearest first; only the nearest
// unless `all`.
std::vector<RaycastHit> Raycast(btCollisionWorld& world, const Vector3& origin, const Vector3& direction,
                                float maxDistance, const QueryFilter& filter, bool all);
bool SphereCast(btCollisionWorld& world, const Vector3& origin, float radius, const Vector3& direction,
                float maxDistance, const QueryFilter& filter, RaycastHit& hit);

}  // namespace detail
}  // namespace engine
