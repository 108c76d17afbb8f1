/*
 * Adds up the game time a button is held and invokes its onClick when an interval has passed;
 * OnPointerDown and OnPointerUp start and end the hold.
 */
#include "framework/ui/hold_to_trigger_button.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"

namespace Mosskit {

void HoldToTriggerButton::Awake() { _button = GetComponent<engine::Button>(); }

bool HoldToTriggerButton::IsButtonInteractable() const { return _button && _button->IsInteractable(); }

void HoldToTriggerButton::OnPointerDown(engine::PointerEventData&) {
    _holdingTime = 0.0f;
    _onHold = IsButtonInteractable();
}

void HoldToTriggerButton::OnPointerUp(engine::PointerEventData&) { _onHold = false; }

void HoldToTriggerButton::Update() {
    if (!_onHold || !IsButtonInteractable()) return;
    _holdingTime += engine::Time::DeltaTime();
    if (_holdingTime >= _holdDuration) {
        // Keeps the excess: at 0.15 s and frames of 0.1 s, the second frame reaches 0.2, clicks
        // and leaves 0.05.
        _holdingTime -= _holdDuration;
        _button->onClick.Invoke();
    }
}

}  // namespace Mosskit
