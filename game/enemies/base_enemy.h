#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/combat/explosion_interactable.h"
#include "game/combat/homing_target.h"

namespace engine {
class Rigidbody;
}

namespace Corvane {

class HealthBar;

// The enemy base shared by tanks, robots and soldiers: health scaled to the level on the first
// frame, registration with the level run, blast damage and the death event. Each kind derives
// from it and adds its own death effects after Die.
class BaseEnemy : public engine::Behaviour, public IExplosionInteractable, public IHomingTarget {
public:
    // Raised once, when the enemy dies.
    engine::Event<> OnDied;

    // Editor settings.
    float _health = 100.0f;                  // base health; replaced by the level-scaled health on the first frame
    engine::Ref<HealthBar> _healthBar;       // may be none
    engine::Ref<engine::Rigidbody> _mainRb;  // the enemy's main body; defaults to the body on its own object

    float CurHealth() const { return _curHealth; }
    bool IsDead() const { return _isDead; }
    engine::Rigidbody* MainRb() const { return _mainRb.Get(); }

    engine::Vector3 Position() const override;
    // The main body's world position plus its centre-of-mass offset, not turned by its rotation.
    // Without a body it is the enemy's own position, and the first such call logs an error.
    engine::Vector3 CenterPosition() const override;
    engine::Rigidbody* MainRigidbody() const override { return MainRb(); }

    void InteractExplosion(IExplosionSource& source, float damageRatio) override;
    // Marks the enemy dead, then raises OnDied. Only the first call does anything; a kind that adds
    // effects returns early when IsDead already holds, so they too run once.
    virtual void Die();
    // Debug hook: logs the main body's centre-of-mass offset.
    void LogCenterOfMass() const;

    // The factor enemy health and damage grow by on the profile's level (the first level's
    // without a profile).
    static float CurrentLevelScale();

protected:
    // Takes the body on its own object when none is set.
    void Awake() override;
    // Scales the health to the profile's level and registers with the level run; an enemy that
    // died before it is not registered.
    void Start() override;

    void SetCurHealth(float value) { _curHealth = value; }

private:
    float _curHealth = 0.0f;
    bool _isDead = false;
    mutable bool _reportedNoMainBody = false;  // a homing rocket asks every physics step
};

}  // namespace Corvane
