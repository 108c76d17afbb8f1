/*
 * Switches a soldier between an animated body and a ragdoll, and plays out its death. Both
 * InteractExplosion and ForceDie end in Die; the first leaves its blast in _cacheExplosionSource,
 * the second leaves that null, so Die skips the push, the limb freeze and the rifle. Die marks the
 * death, turns the ragdoll on, then builds a sequence that shrinks the hip and hides the object.
 */
#include "game/enemies/enemy_soldier.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/tween/tweens.h"
#include "game/combat/explosion_part.h"
#include "game/combat/explosion_source.h"
#include "game/enemies/enemy_soldier_animation_handler.h"

namespace Corvane {

void EnemySoldier::Awake() {
    BaseEnemy::Awake();
    if (!_animationHandler)
        _animationHandler = gameObject()->GetComponentInChildren<EnemySoldierAnimationHandler>(true);
    if (!_mainCollider) _mainCollider = GetComponent<engine::Collider>();
    if (!_weaponExplosionPart) _weaponExplosionPart = gameObject()->GetComponentInChildren<ExplosionPart>(true);
}

void EnemySoldier::Start() {
    BaseEnemy::Start();
    if (!IsDead()) ActiveRagdoll(false);
}

engine::Collider* EnemySoldier::WeaponCollider() const {
    const ExplosionPart* weapon = _weaponExplosionPart.Get();
    return weapon != nullptr ? weapon->Collider() : nullptr;
}

// Built from the references on each call, whether the colliders are enabled or not, so it includes
// the limbs while they are switched off on a living soldier.
std::vector<engine::Collider*> EnemySoldier::OwnColliders() const {
    std::vector<engine::Collider*> colliders;
    if (engine::Collider* main = _mainCollider.Get()) colliders.push_back(main);
    for (const engine::Ref<engine::Collider>& limb : _ragdollColliders)
        if (limb) colliders.push_back(limb.Get());
    if (engine::Collider* weapon = WeaponCollider()) colliders.push_back(weapon);
    return colliders;
}

void EnemySoldier::InteractExplosion(IExplosionSource& source, float) {
    if (IsDead()) return;
    // Set just for the length of the Die call. Die reads the blast at once and captures none of it
    // in the delayed callbacks, so clearing it afterwards is enough.
    _cacheExplosionSource = &source;
    Die();
    _cacheExplosionSource = nullptr;
}

void EnemySoldier::ForceDie() {
    if (!IsDead()) Die();
}

void EnemySoldier::ActiveRagdoll(bool on) {
    for (const engine::Ref<engine::Collider>& limb : _ragdollColliders)
        if (limb) limb->SetEnabled(on);
    for (const engine::Ref<engine::Rigidbody>& limb : _ragdollRigidbodies)
        if (limb) limb->SetIsKinematic(!on);
    // The main collider is the reverse of the limbs', so a living soldier is hit as one shape and
    // a dead one limb by limb.
    if (engine::Collider* main = _mainCollider.Get()) main->SetEnabled(!on);
    EnemySoldierAnimationHandler* animation = _animationHandler.Get();
    if (animation != nullptr) animation->SetEnabled(!on);
    // Dead: kinematic whatever the setting, as the limbs now do the moving. Alive: kinematic only
    // with _forceKinematic.
    if (engine::Rigidbody* body = MainRb()) body->SetIsKinematic(on || _forceKinematic);
    if (animation != nullptr) animation->SetStatus(!on);
}

void EnemySoldier::Die() {
    if (IsDead()) return;
    BaseEnemy::Die();
    // Must come before the forces below: a kinematic body ignores impulses, and this makes the
    // limbs dynamic.
    ActiveRagdoll(true);

    const IExplosionSource* blast = _cacheExplosionSource;
    const engine::Ref<engine::GameObject> soldier = gameObject();
    // Tied to the soldier, so a level unload that destroys it also ends the sequence.
    engine::SequenceHandle sequence = engine::Tweens::Sequence().SetTarget(soldier);
    if (blast != nullptr) {
        for (const engine::Ref<engine::Rigidbody>& limb : _ragdollRigidbodies) {
            if (!limb) continue;
            limb->AddExplosionForce(blast->Force(), blast->Position(), blast->Radius(), ExplosionPart::kUpwardsModifier,
                                    engine::ForceMode::Impulse);
            // A copy for the callback, which runs long after the loop's reference is gone; the
            // limb may be destroyed by then, hence the test inside.
            const engine::Ref<engine::Rigidbody> frozen = limb;
            sequence.InsertCallback(_disposeDelayTime, [frozen] {
                if (frozen) frozen->SetIsKinematic(true);
            });
        }
    }
    const EnemySoldierAnimationHandler* animation = _animationHandler.Get();
    // The hip is the root of the shrink: scaling it scales what hangs below it.
    const engine::Ref<engine::Transform> hip = animation != nullptr ? animation->HipTf() : nullptr;
    if (hip) {
        // The same shrink as a thrown-off piece's.
        sequence.Insert(_disposeDelayTime,
                        engine::Tweens::To([hip] { return hip ? hip->LocalScale() : engine::Vectors::zero; },
                                           [hip](engine::Vector3 scale) {
                                               if (hip) hip->SetLocalScale(scale);
                                           },
                                           engine::Vectors::zero, ExplosionPart::kDisposeDuration)
                            .SetEase(engine::Ease::Linear)
                            .SetTarget(hip));
    } else {
        // Without a hip there is no tween to give the sequence its length. This wait equals delay
        // plus shrink, so the soldier is hidden at the same moment either way, and not at once
        // when there are no limb callbacks either.
        sequence.AppendInterval(_disposeDelayTime + ExplosionPart::kDisposeDuration);
    }
    // Holds a reference to the object, not to this component, and tests it before hiding.
    sequence.OnComplete([soldier] {
        if (soldier) soldier->SetActive(false);
    });

    // The blast pointer is still valid here, because Die runs inside the InteractExplosion call
    // that set it.
    if (blast != nullptr) {
        if (ExplosionPart* weapon = _weaponExplosionPart.Get())
            weapon->Explode(blast->Position(), blast->Force(), blast->Radius());
    }
}

}  // namespace Corvane
