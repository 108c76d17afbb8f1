/*
 * Turns a piece of a model into short-lived debris: Explode detaches it, gives it a dynamic body
 * and an impulse, then leaves the rest to a tween sequence that freezes, shrinks and deactivates
 * it. Awake fills in the collider and renderer that Explode reads later. The sequence's callbacks
 * run long after Explode has returned, so they hold engine refs and test them before use.
 */
#include "game/combat/explosion_part.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "framework/core/logger.h"
#include "game/level/game_info.h"

#include <bit>

namespace Corvane {

void ExplosionPart::Awake() {
    if (!_collider) _collider = GetComponent<engine::Collider>();
    if (!_renderer) _renderer = GetComponent<engine::Renderer>();
}

void ExplosionPart::Explode(const engine::Vector3& center, float force, float radius) {
    transform()->SetParent(nullptr, true);
    if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
    MoveToDebrisLayer();

    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) body = gameObject()->AddComponent<engine::Rigidbody>();
    // Both settings must precede the impulse: a kinematic body ignores forces, and an impulse
    // changes speed by its size over the mass, so 10 on a mass of 2 adds 5 units per second.
    body->SetIsKinematic(false);
    body->SetMass(_mass);
    body->AddExplosionForce(force, center, radius, kUpwardsModifier, engine::ForceMode::Impulse);

    const engine::Ref<engine::GameObject> piece = gameObject();
    const engine::Ref<engine::Rigidbody> frozen = body;
    const engine::Ref<engine::Transform> shrunk = transform();
    engine::TweenHandle shrink =
        engine::Tweens::To([shrunk] { return shrunk ? shrunk->LocalScale() : engine::Vectors::zero; },
                           [shrunk](engine::Vector3 scale) {
                               if (shrunk) shrunk->SetLocalScale(scale);
                           },
                           engine::Vectors::zero, kDisposeDuration)
            .SetEase(engine::Ease::Linear)
            .SetTarget(shrunk);
    // A second throw ends the earlier sequence, whose callbacks would otherwise freeze or hide the
    // piece in mid-flight.
    _disposeSequence.Kill(false);
    // Tied to the piece, so a level unload that destroys it also ends the sequence.
    _disposeSequence = engine::Tweens::Sequence()
                           .SetTarget(piece)
                           .InsertCallback(_disposeDelayTime,
                                           [frozen] {
                                               // Kinematic from here on, so physics does not push
                                               // the piece about while its scale goes to zero.
                                               if (frozen) frozen->SetIsKinematic(true);
                                           })
                           .Insert(_disposeDelayTime, shrink)
                           .OnComplete([piece] {
                               // With the default delay the freeze falls at 5 s and the shrink
                               // ends at 5 + 0.25 = 5.25 s, when the piece is hidden.
                               if (piece) piece->SetActive(false);
                           });

    if (!_replaceMat.empty()) {
        if (engine::Renderer* renderer = _renderer.Get()) renderer->SetSharedMaterialName(_replaceMat);
    }
}

void ExplosionPart::MoveToDebrisLayer() {
    const GameInfo* info = GameInfo::I();
    const uint32_t mask = info != nullptr ? info->explosionPartLM : 0u;
    if (mask == 0u) {
        Mosskit::Logger::LogError("No debris layer in explosionPartLM: the piece keeps its layer", this);
        return;
    }
    // The count of trailing zero bits is the index of the lowest set layer: a mask of 0x500 has
    // bits 8 and 10 set and gives 8. A zero mask would give 32, which is why it is turned away
    // above.
    gameObject()->SetLayer(std::countr_zero(mask));
}

}  // namespace Corvane
