#pragma once

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "game/combat/player_bullet.h"

namespace engine {
class Component;
}

namespace Corvane {

class IHomingTarget;

// A player rocket that steers at its target on every physics step: straight at the target's
// centre when near, leading its motion and weaving to the side when far. Without a target (or once
// its object is gone) it flies straight; once it has hit it steers no more.
class PlayerHomingBullet final : public PlayerBullet {
public:
    float _rotateSpeed = 95.0f;          // greatest turn, degrees per second
    float _maxDistancePredict = 100.0f;  // distance of full lead and weave
    float _minDistancePredict = 5.0f;    // distance at which lead and weave vanish
    float _maxTimePrediction = 5.0f;     // seconds of target motion led at full lead
    float _deviationAmount = 50.0f;      // side weave amplitude, units
    float _deviationSpeed = 2.0f;        // weave, radians per second of game time

    // `target` must be a component (the enemies are); null flies straight.
    void Init(float damage, engine::Transform* owner, std::span<engine::Collider* const> ignoreColliders,
              IHomingTarget* target);

    engine::Vector3 StandardPrediction() const { return _standardPrediction; }
    engine::Vector3 DeviatedPrediction() const { return _deviatedPrediction; }

protected:
    void FixedUpdate() override;

private:
    IHomingTarget* Target() const;

    IHomingTarget* _target = nullptr;
    engine::Ref<engine::Component> _targetLife;  // guards _target
    engine::Vector3 _standardPrediction{0.0f};
    engine::Vector3 _deviatedPrediction{0.0f};
};

}  // namespace Corvane
