#pragma once

#include "game/combat/base_bullet.h"

namespace Corvane {

// An enemy's bullet: its damage goes straight to the player tank when it strikes one of the tank's
// colliders (tagged "PlayerTank"); the tank itself drops the hit while it is in cover.
class EnemyBullet final : public BaseBullet {
protected:
    void OnHit(const engine::Collision& collision) override;
};

}  // namespace Corvane
