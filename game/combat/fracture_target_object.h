#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "game/combat/explosion_interactable.h"

#include <cstdint>

namespace Corvane {

// A prop that a blast breaks into fragments through the scene's mesh-fracture kit, with a force
// halfway between up and the direction toward the source (so a blast from above lifts them). It
// breaks once: later blasts, and blasts while its object is hidden, are ignored without a word,
// since a chain of blasts may reach it many times.
class FractureTargetObject : public engine::Behaviour, public IExplosionInteractable {
public:
    // Raised around the break; not raised when a blast is ignored.
    engine::Event<> OnPreExplode;
    engine::Event<> OnExplode;

    int32_t _targetFragments = 5;  // fragments asked of the kit

    engine::Vector3 Position() const override;
    // Breaks the prop; the ratio is ignored.
    void InteractExplosion(IExplosionSource& source, float damageRatio) override;

    bool IsBroken() const { return _broken; }

private:
    bool _broken = false;
};

}  // namespace Corvane
