/*
 * Drives two weapons from one turret. Attack lowers both timers, turns the turret, and lets an
 * expired timer fire only when EnemyTurret::Aim returns true. Each shot goes through
 * EnemyShot::Fire with a bullet from the pool that InitPools stored for that weapon. Firing
 * restarts the weapon's own timer, so the minigun and the rockets keep separate rhythms while
 * sharing the aim.
 */
#include "game/enemies/enemy_robot_attack_handler.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "framework/core/component_invoke_extension.h"
#include "framework/core/logger.h"
#include "framework/pool/pool.h"
#include "game/combat/level_pool_manager.h"
#include "game/enemies/enemy_robot.h"
#include "game/enemies/enemy_shot.h"
#include "game/enemies/enemy_turret.h"
#include "game/player/player_tank.h"

#include <fmt/format.h>

namespace Corvane {
namespace {

constexpr int32_t kBulletPoolSize = 5;

void PlayFlash(const engine::Ref<engine::ParticleSystem>& flash) {
    if (engine::ParticleSystem* system = flash.Get()) system->Play();
}

}  // namespace

BaseEnemy* EnemyRobotAttackHandler::Enemy() const { return _enemy.Get(); }

void EnemyRobotAttackHandler::Awake() {
    // Both look-ups only fill gaps: a reference wired beforehand, as the robot's template does for
    // _enemy, is kept.
    if (!_enemy) _enemy = GetComponent<EnemyRobot>();
    if (!_animator) _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
}

void EnemyRobotAttackHandler::InitPools() {
    LevelPoolManager* pools = LevelPoolManager::I();
    if (pools == nullptr) {
        Mosskit::Logger::LogError("No LevelPoolManager in the scene: the robot fires nothing", this);
        return;
    }
    // Each weapon is set up on its own, so a missing template leaves only that weapon's pool null.
    // EnemyShot::Fire then returns null for it, while the other weapon fires as usual.
    const auto init = [&](const engine::Template* original, const char* weapon) -> Mosskit::Pool* {
        if (original != nullptr) return pools->TryInitPool(*original, kBulletPoolSize);
        Mosskit::Logger::LogError(fmt::format("The robot has no {0} template", weapon), this);
        return nullptr;
    };
    _miniGunBulletPool = init(_miniGunBullet, "minigun bullet");
    _rocketPool = init(_rocketBullet, "rocket");
}

void EnemyRobotAttackHandler::OnEnterBattle() {
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(false);
    // Both timers start full, so the battle opens with a pause: with the template's values, 0.3
    // seconds of allowed fire before the minigun and 4 seconds before the rockets.
    _miniGunTimer = _miniGunCooldown;
    _rocketTimer = _rocketCooldown;
}

void EnemyRobotAttackHandler::ScaleDamage(float scale) {
    // Multiplies in place, so a repeated call compounds: a rocket damage of 2 scaled by 1.5
    // becomes 3, and a second call makes it 4.5.
    _miniGunDamage *= scale;
    _rocketDamage *= scale;
}

void EnemyRobotAttackHandler::Attack() {
    const float deltaTime = engine::Time::DeltaTime();
    // The timers run before the aim check and may fall below zero while the turret is still
    // turning, so a waiting weapon fires on the first frame the aim succeeds. A shot sets the
    // timer to the full cooldown instead of adding to it: from -0.1 the minigun restarts at 0.3,
    // not 0.2.
    _miniGunTimer -= deltaTime;
    _rocketTimer -= deltaTime;
    const PlayerTank* player = PlayerTank::I();
    engine::Transform* turret = _turretTf.Get();
    if (player == nullptr || turret == nullptr) return;
    if (!EnemyTurret::Aim(*turret, player->AimTargetPos(), _rotateSpeed, deltaTime)) return;
    if (_miniGunTimer <= 0.0f) ShootMiniGun();
    if (_rocketTimer <= 0.0f) ShootRocket();
}

void EnemyRobotAttackHandler::ShootMiniGun() {
    _miniGunTimer = _miniGunCooldown;
    PlayFlash(_miniGunMuzzleVFX);
    const PlayerTank* player = PlayerTank::I();
    if (player == nullptr) return;
    const engine::Vector3 target = player->GetTargetPos();
    EnemyShot::Fire(_miniGunBulletPool.Get(), _miniGunFirePoint.Get(), target, _miniGunDamage, _miniGunFirePoint.Get(),
                    _enemy.Get());
}

void EnemyRobotAttackHandler::ShootRocket() {
    // The interval is added so that the cooldown counts from the second rocket: with 4 and 0.25
    // seconds, first rockets are 4.25 seconds apart.
    _rocketTimer = _rocketCooldown + _rocketIntervalBetweenShoot;
    // One routine serves both tubes. It looks the player up again on each call, because the player
    // may have moved or gone by the time the second rocket is due.
    const auto fire = [this](const engine::Ref<engine::ParticleSystem>& flash,
                             const engine::Ref<engine::Transform>& firePoint) {
        PlayFlash(flash);
        const PlayerTank* player = PlayerTank::I();
        if (player == nullptr) return;
        const engine::Vector3 target = player->GetTargetPos();
        EnemyShot::Fire(_rocketPool.Get(), firePoint.Get(), target, _rocketDamage, transform(), _enemy.Get());
    };
    fire(_rocket1MuzzleVFX, _rocket1FirePoint);
    // A delayed call on the handler: it ends with the robot's object, so a dead robot fires no more.
    Mosskit::ComponentInvokeExtension::InvokeDelay(this, _rocketIntervalBetweenShoot,
                                                   [fire, this] { fire(_rocket2MuzzleVFX, _rocket2FirePoint); });
}

}  // namespace Corvane
