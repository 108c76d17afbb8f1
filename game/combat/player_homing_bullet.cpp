/*
 * Steers a rocket toward a predicted point on each physics step. Init stores the target with a ref
 * to its component, and Target checks that ref before giving out the raw pointer, so a destroyed
 * target reads as none. FixedUpdate sets the velocity along the nose, works out lead and weave
 * from the distance, then turns the body by a limited angle, which the velocity follows from the
 * next step on.
 */
#include "game/combat/player_homing_bullet.h"

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/homing_target.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Corvane {

void PlayerHomingBullet::Init(float damage, engine::Transform* owner,
                              std::span<engine::Collider* const> ignoreColliders, IHomingTarget* target) {
    BaseBullet::Init(damage, owner, ignoreColliders);
    // A cast across to the component base, which gives null for a null target. A target that is no
    // component is dropped too, since nothing could tell when it is gone.
    auto* component = dynamic_cast<engine::Component*>(target);
    _target = component != nullptr ? target : nullptr;
    _targetLife = component;
}

IHomingTarget* PlayerHomingBullet::Target() const { return _targetLife != nullptr ? _target : nullptr; }

void PlayerHomingBullet::FixedUpdate() {
    IHomingTarget* target = Target();
    engine::Rigidbody* body = _rb.Get();
    // A rocket that has hit lies asleep until its trail is done; steering would wake it again.
    if (target == nullptr || body == nullptr || _alreadyHit) return;

    engine::Transform* self = transform();
    body->SetVelocity(self->Forward() * _speed);

    const engine::Vector3 center = target->CenterPosition();
    const float distance = glm::length(center - self->Position());
    const float span = _maxDistancePredict - _minDistancePredict;
    // Runs from 0 at the near distance to 1 at the far one: with the defaults, 52.5 units away
    // gives 47.5 / 95 = 0.5. Equal distances would divide by zero, so they switch lead and weave
    // off.
    const float t = span == 0.0f ? 0.0f : std::clamp((distance - _minDistancePredict) / span, 0.0f, 1.0f);

    const engine::Rigidbody* targetBody = target->MainRigidbody();
    const engine::Vector3 targetVelocity = targetBody != nullptr ? targetBody->Velocity() : engine::Vector3(0.0f);
    // At t = 0.5 the default lead is 2.5 s, so a target moving at 10 units per second is led by 25
    // units.
    _standardPrediction = center + targetVelocity * (t * _maxTimePrediction);
    const float weave = std::cos(engine::Time::FixedTime() * _deviationSpeed) * _deviationAmount * t;
    _deviatedPrediction = _standardPrediction + self->Right() * weave;

    const engine::Vector3 toPoint = _deviatedPrediction - self->Position();
    if (glm::dot(toPoint, toPoint) == 0.0f) return;  // on the point: no direction to look along
    const engine::Quaternion desired = engine::LookRotation(toPoint, engine::Vector3(0.0f, 1.0f, 0.0f));
    // The cap is per step: 95 degrees per second over a 0.02 s step allows 1.9 degrees.
    body->MoveRotation(engine::RotateTowards(self->Rotation(), desired, _rotateSpeed * engine::Time::FixedDeltaTime()));
}

}  // namespace Corvane
