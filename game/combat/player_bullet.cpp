/*
 * Ends a shell's flight in a blast: OnHit finds the receiver that was struck and passes it to
 * Explode, which hands the shell, its position and its radius to ExplosionBlast. The shell is
 * itself the blast's source, so receivers read damage and force from it. A hit on the player's
 * tank still gets the base class's handling but stops short of the blast.
 */
#include "game/combat/player_bullet.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/explosion_blast.h"
#include "game/combat/explosion_interactable.h"

#include <string_view>

namespace Corvane {
namespace {

constexpr std::string_view kPlayerTankTag = "PlayerTank";

// The tank's body object and its colliders may carry the tag; either one counts.
bool HitsPlayerTank(const engine::Collision& collision) {
    const engine::GameObject* hitObject = collision.gameObject();
    if (hitObject != nullptr && hitObject->CompareTag(kPlayerTankTag)) return true;
    const engine::Collider* collider = collision.collider.Get();
    return collider != nullptr && collider->gameObject()->CompareTag(kPlayerTankTag);
}

}  // namespace

engine::Vector3 PlayerBullet::Position() const { return transform()->Position(); }

void PlayerBullet::OnHit(const engine::Collision& collision) {
    BaseBullet::OnHit(collision);
    if (HitsPlayerTank(collision)) return;
    // Stays null when the struck collider has no body, such as a fixed wall, or when the body's
    // own object holds no receiver; the shell explodes all the same.
    IExplosionInteractable* direct = nullptr;
    if (const engine::Rigidbody* body = collision.rigidbody.Get())
        direct = body->gameObject()->GetComponent<IExplosionInteractable>();
    Explode(direct);
}

void PlayerBullet::Explode(IExplosionInteractable* direct) {
    ExplosionBlast::Explode(*this, Position(), _radius, direct);
}

}  // namespace Corvane
