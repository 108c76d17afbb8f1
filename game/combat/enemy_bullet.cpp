#include "game/combat/enemy_bullet.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/player/player_tank.h"

namespace Corvane {

void EnemyBullet::OnHit(const engine::Collision& collision) {
    BaseBullet::OnHit(collision);
    // The hit collider's own tag: every collider object of the tank carries it.
    const engine::Collider* collider = collision.collider.Get();
    if (collider == nullptr || !collider->gameObject()->CompareTag("PlayerTank")) return;
    if (PlayerTank* tank = PlayerTank::I()) tank->TakeHit(Damage(), Owner());
}

}  // namespace Corvane
