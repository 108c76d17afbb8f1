/*
 * Finds the object on the other side of a contact, preferring the body's object to the collider's,
 * and passes null on when both Refs read null.
 */
#include "engine/physics/collision.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

GameObject* Collision::gameObject() const {
    if (Rigidbody* body = rigidbody.Get()) return body->gameObject();
    if (Collider* other = collider.Get()) return other->gameObject();
    return nullptr;
}

Transform* Collision::transform() const {
    GameObject* object = gameObject();
    return object != nullptr ? object->transform() : nullptr;
}

}  // namespace engine
