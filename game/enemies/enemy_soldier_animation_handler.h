#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/render/animation_event_receiver.h"

#include <cstdint>
#include <string>

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace Corvane {

// The animated model of an enemy soldier, beside its Animator: sets the aim and shoot triggers and
// passes on the shooting clip's fire event, the moment the rifle fires. The soldier disables it,
// and the animator, while its body is a ragdoll.
class EnemySoldierAnimationHandler final : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    static constexpr const char* ANIM_SHOOT_TRIGGER = "Shoot";
    static constexpr const char* ANIM_AIM_TRIGGER = "Aim";
    // The function the shooting clip's fire event calls.
    static constexpr const char* kFireEventFunction = "AnimFireTrigger";

    // Raised during the animator's update, at the fire event of the shooting clip.
    engine::Event<> OnAnimFireTriggerd;

    // Editor settings. The animator defaults to the one on its own object, taken when it wakes.
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _hipTf;  // the skeleton's hip; may be none

    engine::Animator* Animator() const { return _animator.Get(); }
    engine::Transform* HipTf() const { return _hipTf.Get(); }

    void PlayAimAnim();
    // By the trigger's hash, taken on the first frame: before it the animator warns of an unknown
    // parameter and nothing plays.
    void PlayShootAnim();
    // The fire event's own call: raises OnAnimFireTriggerd.
    void AnimFireTrigger();
    void SetStatus(bool on);

    // Heard even while this handler is disabled, as the animator calls every receiver.
    void OnAnimationEvent(const std::string& handler, const engine::AnimationEventArgs& args) override;

protected:
    void Awake() override;
    void Start() override;

private:
    int32_t _shootTriggerHash = 0;
};

}  // namespace Corvane
