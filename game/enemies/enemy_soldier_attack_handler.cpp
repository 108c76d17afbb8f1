/*
 * Splits each shot into two halves. Attack turns the soldier, counts the cooldown down and starts
 * the shooting animation; the clip's event later calls AnimationHandler_OnAnimFireTriggerd, which
 * takes a bullet from the pool and launches it. That second half needs the subscription made in
 * OnEnable and the pool taken in InitPools.
 */
#include "game/enemies/enemy_soldier_attack_handler.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "framework/core/logger.h"
#include "framework/pool/pool.h"
#include "game/combat/base_bullet.h"
#include "game/combat/level_pool_manager.h"
#include "game/enemies/enemy_soldier.h"
#include "game/enemies/enemy_soldier_animation_handler.h"
#include "game/player/player_tank.h"

#include <vector>

namespace Corvane {
namespace {

constexpr int32_t kBulletPoolSize = 5;

}  // namespace

BaseEnemy* EnemySoldierAttackHandler::Enemy() const { return _enemySoldier.Get(); }

void EnemySoldierAttackHandler::Awake() {
    if (!_enemySoldier) _enemySoldier = GetComponent<EnemySoldier>();
}

void EnemySoldierAttackHandler::OnEnable() {
    const EnemySoldier* soldier = _enemySoldier.Get();
    _animationHandler = soldier != nullptr ? soldier->AnimationHandler() : nullptr;
    BaseEnemyAttackHandler::OnEnable();
    if (EnemySoldierAnimationHandler* animation = _animationHandler.Get())
        animation->OnAnimFireTriggerd.Add(this, &EnemySoldierAttackHandler::AnimationHandler_OnAnimFireTriggerd);
}

// Unsubscribes from the handler stored by OnEnable, not from the soldier's current one, so each
// removal matches its own subscription.
void EnemySoldierAttackHandler::OnDisable() {
    if (EnemySoldierAnimationHandler* animation = _animationHandler.Get())
        animation->OnAnimFireTriggerd.Remove(this, &EnemySoldierAttackHandler::AnimationHandler_OnAnimFireTriggerd);
    BaseEnemyAttackHandler::OnDisable();
}

// Both early returns leave _bulletPool empty: the soldier still aims, animates and flashes, but
// the fire event stops at its pool check.
void EnemySoldierAttackHandler::InitPools() {
    if (_bulletPf == nullptr) {
        Mosskit::Logger::LogError("The enemy soldier has no bullet template", this);
        return;
    }
    LevelPoolManager* pools = LevelPoolManager::I();
    if (pools == nullptr) {
        Mosskit::Logger::LogError("No LevelPoolManager in the scene: the enemy soldier fires no bullet", this);
        return;
    }
    _bulletPool = pools->TryInitPool(*_bulletPf, kBulletPoolSize);
}

void EnemySoldierAttackHandler::OnEnterBattle() {
    if (EnemySoldierAnimationHandler* animation = _animationHandler.Get()) animation->PlayAimAnim();
    _timer = _shootCooldown;
}

// The cooldown is reset, not carried over: with 2 s set, a timer of 0.01 and a frame of 0.02 reach
// -0.01, and Shoot puts it back to 2, not 1.99.
void EnemySoldierAttackHandler::Attack() {
    _timer -= engine::Time::DeltaTime();
    if (const PlayerTank* player = PlayerTank::I()) {
        // Taken at its own height, so it turns only about the vertical axis.
        engine::Vector3 target = player->AimTargetPos();
        target.y = transform()->Position().y;
        transform()->LookAt(target);
    }
    if (_timer <= 0.0f) Shoot();
}

void EnemySoldierAttackHandler::Shoot() {
    if (EnemySoldierAnimationHandler* animation = _animationHandler.Get()) animation->PlayShootAnim();
    _timer = _shootCooldown;
}

void EnemySoldierAttackHandler::AnimationHandler_OnAnimFireTriggerd() {
    // Played ahead of the checks below, so the flash shows even when no bullet can leave.
    if (engine::ParticleSystem* flash = _muzzleVFX.Get()) flash->Play();
    const PlayerTank* player = PlayerTank::I();
    Mosskit::Pool* pool = _bulletPool.Get();
    const engine::Transform* firePoint = _firePointTf.Get();
    if (player == nullptr || pool == nullptr || firePoint == nullptr) return;
    // Read again at the fire event and with its height kept, so the bullet may pitch up or down
    // although the body only turns level.
    const engine::Vector3 target = player->GetTargetPos();
    BaseBullet* bullet = pool->GetPooledObject<BaseBullet>();
    if (bullet == nullptr) return;
    // The position must be set before LookAt, which works out the direction from where the bullet
    // stands.
    bullet->transform()->SetPositionAndRotation(firePoint->Position(), engine::QuaternionIdentity());
    bullet->transform()->LookAt(target);
    // The muzzle sits by the soldier's own body and rifle: none of them may stop its bullet.
    const EnemySoldier* soldier = _enemySoldier.Get();
    const std::vector<engine::Collider*> ignored =
        soldier != nullptr ? soldier->OwnColliders() : std::vector<engine::Collider*>{};
    bullet->Init(_damage, transform(), ignored);
}

}  // namespace Corvane
