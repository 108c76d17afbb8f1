#pragma once

#include "engine/core/behaviour.h"
#include "game/combat/explosion_interactable.h"
#include "game/combat/explosion_source.h"

namespace engine {
struct Template;
}

namespace Corvane {

// An explosive barrel: the first blast that reaches it sets it off, and its own blast may set off
// further barrels and enemies, which is how chain reactions spread across a level. It explodes
// once: it hides its object (so no later blast finds it) before its own blast.
class Barrel final : public engine::Behaviour, public IExplosionInteractable, public IExplosionSource {
public:
    // Editor settings.
    float _damage = 1.0f;
    float _force = 1000.0f;
    float _radius = 17.5f;
    const engine::Template* _explosionVFXPf = nullptr;  // pooled explosion effect; none shows nothing

    engine::Vector3 Position() const override;
    // Sets the barrel off unless it has exploded already; the source and ratio play no part.
    void InteractExplosion(IExplosionSource& source, float damageRatio) override;

    float Damage() const override { return _damage; }
    float Force() const override { return _force; }
    float Radius() const override { return _radius; }
    bool IsExploded() const override { return _isExploded; }
    // Camera shake, explosion effect, hidden, then the blast at the barrel's position.
    void Explode(IExplosionInteractable* direct) override;

private:
    bool _isExploded = false;
};

}  // namespace Corvane
