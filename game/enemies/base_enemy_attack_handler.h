#pragma once

#include "engine/async/routine.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

#include <cstdint>

namespace Corvane {

class BaseEnemy;
enum class EGameState : int32_t;

// What every enemy attack handler shares; it lives on the enemy's own object. Fire is allowed only
// in battle: entering Battle resets the fire timers and allows fire after a random delay within
// the first second (so enemies open fire at scattered moments, again after a revive); any other
// state stops it at once. When the enemy dies the handler disables itself for good.
//
// A kind's handler names its enemy and fills the hooks: its pools when enabled, its timers on
// entering battle, its damage on the first frame and its attack every frame while fire is allowed.
class BaseEnemyAttackHandler : public engine::Behaviour {
public:
    // Seconds of the random delay before fire is allowed.
    static constexpr float MIN_DELAY_SHOOT = 0.0f;
    static constexpr float MAX_DELAY_SHOOT = 1.0f;

    bool CanShoot() const { return _canShoot; }

    // Draws a delay between MIN_DELAY_SHOOT and MAX_DELAY_SHOOT (one float draw) and allows fire
    // after that much scaled time, unless the level leaves Battle first.
    void DelayEnableCanShoot();

protected:
    // The enemy whose death ends the handler; null: none.
    virtual BaseEnemy* Enemy() const = 0;
    // When enabled, after the subscriptions.
    virtual void InitPools() {}
    // On entering Battle, before the random delay is drawn.
    virtual void OnEnterBattle() {}
    // Once, on the first frame, with the level scale of BaseEnemy::CurrentLevelScale.
    virtual void ScaleDamage(float scale) { (void)scale; }
    // Every frame while fire is allowed.
    virtual void Attack() {}

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    bool _canShoot = false;

private:
    void GameManager_OnGameStateChanged(EGameState state);
    void Enemy_OnDied();

    // The enemy subscribed to when enabled, so the same one is left when disabled.
    engine::Ref<BaseEnemy> _subscribedEnemy;
    engine::RoutineHandle _enableCanShoot;
};

}  // namespace Corvane
