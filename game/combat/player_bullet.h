#pragma once

#include "game/combat/base_bullet.h"
#include "game/combat/explosion_source.h"

namespace Corvane {

// The player's shell: a bullet whose hit ends in a blast centred on itself, unless it struck the
// player's own tank.
class PlayerBullet : public BaseBullet, public IExplosionSource {
public:
    float _radius = 2.5f;
    float _force = 1.0f;

    engine::Vector3 Position() const override;
    float Damage() const override { return BaseBullet::Damage(); }
    float Force() const override { return _force; }
    float Radius() const override { return _radius; }
    bool IsExploded() const override { return _alreadyHit; }
    void Explode(IExplosionInteractable* direct) override;

protected:
    void OnHit(const engine::Collision& collision) override;
};

}  // namespace Corvane
