/*
 * Gates an enemy's attacks on the game state and on the enemy's life. A change to Battle calls
 * OnEnterBattle and then starts a random delay, whose end sets the flag that Update tests before
 * each Attack; a change to another state clears the flag and stops the delay. The enemy's death
 * disables the component, and OnDisable drops both subscriptions.
 */
#include "game/enemies/base_enemy_attack_handler.h"

#include "engine/math/random.h"
#include "framework/core/component_invoke_extension.h"
#include "game/enemies/base_enemy.h"
#include "game/level/game_manager.h"

namespace Corvane {

void BaseEnemyAttackHandler::OnEnable() {
    _subscribedEnemy = Enemy();
    if (BaseEnemy* enemy = _subscribedEnemy.Get()) enemy->OnDied.Add(this, &BaseEnemyAttackHandler::Enemy_OnDied);
    GameManager::OnGameStateChanged.Add(this, &BaseEnemyAttackHandler::GameManager_OnGameStateChanged);
    // Runs on each enabling, so an override must bear repeated calls.
    InitPools();
}

void BaseEnemyAttackHandler::OnDisable() {
    if (BaseEnemy* enemy = _subscribedEnemy.Get()) enemy->OnDied.Remove(this, &BaseEnemyAttackHandler::Enemy_OnDied);
    _subscribedEnemy.Reset();
    GameManager::OnGameStateChanged.Remove(this, &BaseEnemyAttackHandler::GameManager_OnGameStateChanged);
}

void BaseEnemyAttackHandler::Start() { ScaleDamage(BaseEnemy::CurrentLevelScale()); }

void BaseEnemyAttackHandler::Update() {
    if (_canShoot) Attack();
}

void BaseEnemyAttackHandler::DelayEnableCanShoot() {
    const float delay = engine::Random::Range(MIN_DELAY_SHOOT, MAX_DELAY_SHOOT);
    _enableCanShoot = Mosskit::ComponentInvokeExtension::InvokeDelay(this, delay, [this] { _canShoot = true; });
}

void BaseEnemyAttackHandler::GameManager_OnGameStateChanged(EGameState state) {
    if (state == EGameState::Battle) {
        OnEnterBattle();
        DelayEnableCanShoot();
        return;
    }
    _canShoot = false;
    // A delay still pending would allow fire in a later battle before that battle's own delay.
    StopRoutine(_enableCanShoot);
}

// The flag is left as it is; fire ends because a disabled component gets no Update.
void BaseEnemyAttackHandler::Enemy_OnDied() { SetEnabled(false); }

}  // namespace Corvane
