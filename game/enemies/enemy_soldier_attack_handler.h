#pragma once

#include "engine/core/object.h"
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

class EnemySoldier;
class EnemySoldierAnimationHandler;

// The rifle of an enemy soldier. Entering battle it raises the rifle (the aim animation); while
// fire is allowed it turns about the vertical axis to face the player tank and starts a shooting
// animation once per cooldown. The bullet leaves at the animation's fire event, aimed at the
// player tank's target of that moment, and passes through the soldier's own colliders.
class EnemySoldierAttackHandler final : public BaseEnemyAttackHandler {
public:
    // Editor settings.
    engine::Ref<EnemySoldier> _enemySoldier;         // defaults to the soldier on its own object, taken when it wakes
    engine::Ref<engine::Transform> _firePointTf;     // the muzzle; none fires no bullet
    const engine::Template* _bulletPf = nullptr;     // the bullet, an EnemyBullet
    float _shootCooldown = 1.0f;                     // seconds between shooting animations
    float _damage = 1.0f;                            // bullet damage; grows with the level scale on the first frame
    engine::Ref<engine::ParticleSystem> _muzzleVFX;  // muzzle flash; may be none

    // Seconds until the next shooting animation; falls only while fire is allowed.
    float Timer() const { return _timer; }

    // Starts one shooting animation and the cooldown.
    void Shoot();

protected:
    BaseEnemy* Enemy() const override;
    void Awake() override;
    // The soldier's animation handler is taken and its fire event heard from here on.
    void OnEnable() override;
    void OnDisable() override;
    // The bullet pool of the level, made with 5 bullets.
    void InitPools() override;
    // The aim animation, and the cooldown restarted.
    void OnEnterBattle() override;
    void ScaleDamage(float scale) override { _damage *= scale; }
    void Attack() override;

private:
    void AnimationHandler_OnAnimFireTriggerd();

    float _timer = 0.0f;
    engine::Ref<EnemySoldierAnimationHandler> _animationHandler;
    engine::Ref<Mosskit::Pool> _bulletPool;
};

}  // namespace Corvane
