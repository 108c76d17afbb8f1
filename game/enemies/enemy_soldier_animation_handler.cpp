/*
 * Turns aim and shoot requests into animator triggers, and turns a named clip event back into an
 * event that other components can listen to. With no animator, the requests do nothing.
 */
#include "game/enemies/enemy_soldier_animation_handler.h"

#include "engine/render/animator.h"

namespace Corvane {

void EnemySoldierAnimationHandler::Awake() {
    if (!_animator) _animator = GetComponent<engine::Animator>();
}

void EnemySoldierAnimationHandler::Start() { _shootTriggerHash = engine::Animator::StringToHash(ANIM_SHOOT_TRIGGER); }

void EnemySoldierAnimationHandler::PlayAimAnim() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(ANIM_AIM_TRIGGER);
}

void EnemySoldierAnimationHandler::PlayShootAnim() {
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger(_shootTriggerHash);
}

void EnemySoldierAnimationHandler::AnimFireTrigger() { OnAnimFireTriggerd.Invoke(); }

void EnemySoldierAnimationHandler::SetStatus(bool on) {
    if (engine::Animator* animator = _animator.Get()) animator->SetEnabled(on);
}

// Compares by name, so the clip's event must carry exactly kFireEventFunction; events with another
// name are ignored here.
void EnemySoldierAnimationHandler::OnAnimationEvent(const std::string& handler, const engine::AnimationEventArgs&) {
    if (handler == kFireEventFunction) AnimFireTrigger();
}

}  // namespace Corvane
