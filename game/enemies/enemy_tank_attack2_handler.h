#pragma once

#include "game/enemies/enemy_tank_attack_handler.h"

namespace Corvane {

// The gun of a twin-barrel tank: each shot fires the first barrel at once and the second one
// _intervalBetweenShot later at the same target position, and the next pair comes
// _shootCooldown + _intervalBetweenShot after the first shell. A tank hidden meanwhile (dead)
// drops the second shell.
class EnemyTankAttack2Handler final : public EnemyTankAttackHandler {
public:
    // Editor settings.
    engine::Ref<engine::Transform> _firePoint2Tf;    // second muzzle
    engine::Ref<engine::ParticleSystem> _shoot2VFX;  // second muzzle flash; may be none
    float _intervalBetweenShot = 0.5f;               // seconds, scaled time

    void Shoot(const engine::Vector3& target) override;
};

}  // namespace Corvane
