#pragma once

#include "engine/core/object.h"
#include "game/combat/explosion_source.h"
#include "game/enemies/base_enemy.h"

#include <vector>

namespace engine {
class Collider;
struct Template;
class Transform;
}  // namespace engine

namespace Corvane {

class ExplosionPart;

// An enemy tank (and, derived from it, a robot): an enemy whose death is a blast. When it dies it
// switches its colliders off, throws off its loose parts, shakes the camera, shows its explosion,
// hides its object (its handlers stop with it) and blasts its surroundings, which may kill further
// enemies and set off barrels. Its attack and move handlers sit beside it on its object.
class EnemyTank : public BaseEnemy, public IExplosionSource {
public:
    // Editor settings.
    // The tank's own colliders: switched off at death and ignored by its own shells.
    std::vector<engine::Ref<engine::Collider>> _mainColliders;
    // Thrown off at death; when left empty, every ExplosionPart in its children, taken when it wakes.
    std::vector<engine::Ref<ExplosionPart>> _explosionParts;
    float _explosionForce = 200.0f;                     // impulse given to each thrown-off part
    const engine::Template* _explosionVFXPf = nullptr;  // pooled explosion effect; none shows nothing
    float _damage = 1.0f;
    float _force = 1000.0f;
    float _radius = 17.5f;
    // Where the explosion shows and the blast is centred; none: the tank's own position.
    engine::Ref<engine::Transform> _explosionVFXPoint;

    const std::vector<engine::Ref<engine::Collider>>& MainColliders() const { return _mainColliders; }

    // The tank's own world position, for receivers and sources alike.
    engine::Vector3 Position() const override;
    float Damage() const override { return _damage; }
    float Force() const override { return _force; }
    float Radius() const override { return _radius; }
    bool IsExploded() const override { return _isExploded; }
    void Explode(IExplosionInteractable* direct) override;

    // Dead and OnDied raised (the level counts the kill, the handlers disable themselves), then
    // the blast. Only the first call does anything.
    void Die() override;

protected:
    void Awake() override;

private:
    bool _isExploded = false;
};

}  // namespace Corvane
