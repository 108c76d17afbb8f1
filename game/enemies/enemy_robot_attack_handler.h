#pragma once

#include "engine/core/object.h"
#include "game/enemies/base_enemy_attack_handler.h"

namespace engine {
class Animator;
class ParticleSystem;
struct Template;
class Transform;
}  // namespace engine

namespace Mosskit {
class Pool;
}

namespace Corvane {

class EnemyRobot;

// The weapons of an enemy robot: a minigun and a pair of rocket tubes on one turning turret.
// While fire is allowed the turret turns toward the player tank (the turret rule of EnemyTurret)
// and, once it points within the fire cone, each weapon whose cooldown has run out fires at a
// fresh target of the player tank: the minigun first, then the rockets, the second rocket of a
// pair after an interval. The robot's idle animation stops when the battle starts. The robot's
// own colliders never stop its bullets.
class EnemyRobotAttackHandler final : public BaseEnemyAttackHandler {
public:
    // Editor settings. The robot and the animator default to the robot on its own object and the
    // first animator in its children, taken when it wakes.
    engine::Ref<EnemyRobot> _enemy;
    engine::Ref<engine::Transform> _turretTf;               // the turning turret; none: the robot never aims nor fires
    float _rotateSpeed = 1.0f;                              // degrees per second
    engine::Ref<engine::Animator> _animator;                // may be none
    float _miniGunDamage = 1.0f;                            // grows with the level scale on the first frame
    float _miniGunCooldown = 1.0f;                          // seconds between minigun bullets
    engine::Ref<engine::ParticleSystem> _miniGunMuzzleVFX;  // may be none
    const engine::Template* _miniGunBullet = nullptr;       // a BaseBullet
    engine::Ref<engine::Transform> _miniGunFirePoint;
    float _rocketDamage = 2.0f;                       // grows with the level scale on the first frame
    float _rocketCooldown = 1.0f;                     // seconds between rocket pairs, counted after the pair
    float _rocketIntervalBetweenShoot = 0.25f;        // seconds between the two rockets of a pair
    const engine::Template* _rocketBullet = nullptr;  // a BaseBullet
    engine::Ref<engine::Transform> _rocket1FirePoint;
    engine::Ref<engine::Transform> _rocket2FirePoint;
    engine::Ref<engine::ParticleSystem> _rocket1MuzzleVFX;  // may be none
    engine::Ref<engine::ParticleSystem> _rocket2MuzzleVFX;  // may be none

    // Seconds until the next minigun bullet and the next rocket pair; fall only while fire is allowed.
    float MiniGunTimer() const { return _miniGunTimer; }
    float RocketTimer() const { return _rocketTimer; }

    // Cooldown restarted, flash, and one bullet from the minigun muzzle at a fresh target.
    void ShootMiniGun();
    // Cooldown restarted (pair and interval), the first rocket at a fresh target, and after the
    // interval the second at another fresh one. The second is dropped when the robot's object is
    // hidden or destroyed before then.
    void ShootRocket();

protected:
    BaseEnemy* Enemy() const override;
    void Awake() override;
    // The level's minigun and rocket pools, made with 5 of each.
    void InitPools() override;
    void OnEnterBattle() override;
    void ScaleDamage(float scale) override;
    void Attack() override;

private:
    float _miniGunTimer = 0.0f;
    float _rocketTimer = 0.0f;
    engine::Ref<Mosskit::Pool> _miniGunBulletPool;
    engine::Ref<Mosskit::Pool> _rocketPool;
};

}  // namespace Corvane
