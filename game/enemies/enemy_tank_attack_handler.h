#pragma once

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "game/enemies/base_enemy_attack_handler.h"

namespace engine {
class ParticleSystem;
struct Template;
class Transform;
}  // namespace engine

namespace Mosskit {
class Pool;
}

namespace Corvane {

class EnemyTank;

// The gun of an enemy tank: while fire is allowed the turret turns toward the player tank (the
// turret rule of EnemyTurret) and, once it points within the fire cone and the cooldown has run
// out, fires a shell from the muzzle at a fresh target of the player tank. The tank's own
// colliders never stop its shells.
class EnemyTankAttackHandler : public BaseEnemyAttackHandler {
public:
    // Editor settings.
    engine::Ref<EnemyTank> _enemyTank;              // defaults to the tank on its own object, taken when it wakes
    engine::Ref<engine::Transform> _turretTf;       // the turning turret; none: the gun never aims nor fires
    float _rotateSpeed = 1.0f;                      // degrees per second
    engine::Ref<engine::Transform> _firePointTf;    // the muzzle
    const engine::Template* _bulletPf = nullptr;    // the shell, an EnemyBullet
    float _shootCooldown = 0.0f;                    // seconds between shots
    float _damage = 2.0f;                           // shell damage; grows with the level scale on the first frame
    engine::Ref<engine::ParticleSystem> _shootVFX;  // muzzle flash; may be none

    // Seconds until the next shot; falls only while fire is allowed.
    float Timer() const { return _timer; }

    // Muzzle flash, cooldown restarted, and one shell from the muzzle looking at `target`.
    virtual void Shoot(const engine::Vector3& target);

protected:
    BaseEnemy* Enemy() const override;
    void Awake() override;
    // The shell pool of the level, made with 5 shells.
    void InitPools() override;
    void OnEnterBattle() override { _timer = _shootCooldown; }
    void ScaleDamage(float scale) override { _damage *= scale; }
    void Attack() override;

    // A shell from the pool at `firePoint` with no rotation, turned to look at `target`, fired with
    // the handler's damage and the tank's colliders ignored. Nothing without a pool or muzzle.
    void FireShell(const engine::Transform* firePoint, const engine::Vector3& target);

    float _timer = 0.0f;
    engine::Ref<Mosskit::Pool> _bulletPool;
};

}  // namespace Corvane
