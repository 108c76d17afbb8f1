/*
 * Picks a hit's transform at the call, not at the cast: once the body is gone, the collider's
 * transform answers.
 */
#include "engine/physics/raycast_hit.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody.Get()) return body->transform();
    if (Collider* hit = collider.Get()) return hit->transform();
    return nullptr;
}

}  // namespace engine
