#pragma once

#include "engine/core/object.h"
#include "game/enemies/base_enemy.h"

#include <vector>

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Corvane {

class EnemySoldierAnimationHandler;
class ExplosionPart;

// An enemy infantryman: animated while alive, with its main collider and a main body that stands
// (kinematic when _forceKinematic). Any blast kills it, whatever its damage: the body turns into a
// ragdoll pushed away by the blast, the rifle flies off as a loose piece, and after
// _disposeDelayTime the limbs freeze and the hip shrinks to nothing, after which the soldier's
// object is hidden. Its attack handler sits beside it; the animation handler on its model.
class EnemySoldier final : public BaseEnemy {
public:
    // Editor settings. The animation handler and the rifle default to the first in its children,
    // the main collider to its own, taken when it wakes. Empty lists and entries that are none are
    // left out.
    engine::Ref<EnemySoldierAnimationHandler> _animationHandler;
    engine::Ref<engine::Collider> _mainCollider;
    std::vector<engine::Ref<engine::Collider>> _ragdollColliders;     // the limbs' colliders, on only when dead
    std::vector<engine::Ref<engine::Rigidbody>> _ragdollRigidbodies;  // the limbs' bodies, dynamic only when dead
    engine::Ref<ExplosionPart> _weaponExplosionPart;                  // the rifle; may be none
    float _disposeDelayTime = 5.0f;  // seconds from death until the limbs freeze and the hip shrinks
    bool _forceKinematic = false;    // keep the main body kinematic while alive

    EnemySoldierAnimationHandler* AnimationHandler() const { return _animationHandler.Get(); }
    // The rifle's collider; null without a rifle or a collider on it.
    engine::Collider* WeaponCollider() const;
    // Every collider of the soldier's own that its bullets pass through: the main one, the limbs'
    // and the rifle's. Those that are none are left out.
    std::vector<engine::Collider*> OwnColliders() const;

    // Death by any blast, the ratio and the damage aside.
    void InteractExplosion(IExplosionSource& source, float damageRatio) override;
    // Dead and OnDied raised (the level counts the kill, the attack handler disables itself), then
    // the ragdoll, pushed by the killing blast when there is one. Only the first call does anything.
    void Die() override;
    // On: limbs' colliders on and their bodies dynamic; main collider, animation handler and
    // animator off; main body kinematic. Off: the other way round, the main body kinematic only
    // with _forceKinematic.
    void ActiveRagdoll(bool on);
    // Dies without a blast when alive: no push, no freeze, no rifle; it still shrinks and hides.
    void ForceDie();

protected:
    void Awake() override;
    // The enemy's first frame, then the animated body; a soldier that died before it stays limp.
    void Start() override;

private:
    // The blast that is killing it, while that death runs; none otherwise (a blast source may be a
    // pooled shell that moves on).
    IExplosionSource* _cacheExplosionSource = nullptr;
};

}  // namespace Corvane
