/*
 * Collects the receivers of one blast in a local list, then tells them in order. A receiver that
 * explodes in turn runs a nested call with its own list, so the outer loop carries on undisturbed.
 */
#include "game/combat/explosion_blast.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/core/logger.h"
#include "game/combat/explosion_interactable.h"
#include "game/combat/explosion_source.h"
#include "game/level/game_info.h"

#include <algorithm>
#include <vector>

namespace Corvane {
namespace {

struct Receiver {
    IExplosionInteractable* receiver = nullptr;
    // Receivers are components: the Ref tells whether an earlier receiver's reaction destroyed it.
    engine::Ref<engine::Component> life;
    bool tracked = false;  // false for a receiver that is no component (nothing to watch)
};

void AddOnce(std::vector<Receiver>& receivers, IExplosionInteractable* receiver) {
    if (receiver == nullptr) return;
    // A receiver with three colliders in the sphere is found three times but kept once, as is a
    // direct target the search finds again.
    const bool known = std::any_of(receivers.begin(), receivers.end(),
                                   [receiver](const Receiver& r) { return r.receiver == receiver; });
    if (known) return;
    auto* component = dynamic_cast<engine::Component*>(receiver);
    receivers.push_back({receiver, engine::Ref<engine::Component>(component), component != nullptr});
}

}  // namespace

void ExplosionBlast::Explode(IExplosionSource& source, const engine::Vector3& center, float radius,
                             IExplosionInteractable* direct) {
    std::vector<Receiver> receivers;
    AddOnce(receivers, direct);

    if (const GameInfo* info = GameInfo::I()) {
        for (engine::Collider* collider : engine::Physics::OverlapSphere(center, radius, info->checkExplosionLM)) {
            // The collider's own object first, then the nearest parent.
            AddOnce(receivers, collider->gameObject()->GetComponentInParent<IExplosionInteractable>());
        }
    } else {
        Mosskit::Logger::LogError("No GameInfo in the scene: the blast reaches only its direct target");
    }

    for (const Receiver& r : receivers) {
        // A receiver that is no component has a null Ref from the start, so without the tracked
        // test it would pass for destroyed and be skipped.
        if (r.tracked && r.life == nullptr) continue;
        // The ratio is worked out only now, after earlier receivers have reacted.
        r.receiver->InteractExplosion(source, GameInfo::GetDamageRatio(&source, r.receiver));
    }
}

}  // namespace Corvane
