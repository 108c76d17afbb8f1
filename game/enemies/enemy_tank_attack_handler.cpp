/*
 * Runs the cooldown, turns the turret and passes shells from the level's pool to EnemyShot. Attack
 * drives it: once the turret reports the fire cone and the timer has run out, it calls the virtual
 * Shoot, which plays the flash, restarts the timer and hands the muzzle to FireShell. The shells
 * come from _bulletPool, which InitPools fills; without a template or a LevelPoolManager it logs
 * an error and leaves the pool unset.
 */
#include "game/enemies/enemy_tank_attack_handler.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/particle_system.h"
#include "framework/core/logger.h"
#include "framework/pool/pool.h"
#include "game/combat/level_pool_manager.h"
#include "game/enemies/enemy_shot.h"
#include "game/enemies/enemy_tank.h"
#include "game/enemies/enemy_turret.h"
#include "game/player/player_tank.h"

namespace Corvane {
namespace {

constexpr int32_t kShellPoolSize = 5;

}  // namespace

BaseEnemy* EnemyTankAttackHandler::Enemy() const { return _enemyTank.Get(); }

void EnemyTankAttackHandler::Awake() {
    if (!_enemyTank) _enemyTank = GetComponent<EnemyTank>();
}

void EnemyTankAttackHandler::InitPools() {
    if (_bulletPf == nullptr) {
        Mosskit::Logger::LogError("The enemy tank has no shell template", this);
        return;
    }
    LevelPoolManager* pools = LevelPoolManager::I();
    if (pools == nullptr) {
        Mosskit::Logger::LogError("No LevelPoolManager in the scene: the enemy tank fires no shell", this);
        return;
    }
    _bulletPool = pools->TryInitPool(*_bulletPf, kShellPoolSize);
}

void EnemyTankAttackHandler::Attack() {
    const float deltaTime = engine::Time::DeltaTime();
    // Lowered before the early return, so the cooldown also runs while there is no player tank or
    // turret. It may fall well below 0; Shoot sets it afresh, so the surplus never shortens the
    // next wait.
    _timer -= deltaTime;
    PlayerTank* player = PlayerTank::I();
    engine::Transform* turret = _turretTf.Get();
    if (player == nullptr || turret == nullptr) return;
    const bool inFireCone = EnemyTurret::Aim(*turret, player->AimTargetPos(), _rotateSpeed, deltaTime);
    if (inFireCone && _timer <= 0.0f) Shoot(player->GetTargetPos());
}

void EnemyTankAttackHandler::Shoot(const engine::Vector3& target) {
    if (engine::ParticleSystem* flash = _shootVFX.Get()) flash->Play();
    _timer = _shootCooldown;
    FireShell(_firePointTf.Get(), target);
}

void EnemyTankAttackHandler::FireShell(const engine::Transform* firePoint, const engine::Vector3& target) {
    EnemyShot::Fire(_bulletPool.Get(), firePoint, target, _damage, transform(), _enemyTank.Get());
}

}  // namespace Corvane
