#include "framework/ui/hold_clickable_button.h"

#include "engine/core/time.h"

namespace Mosskit {

void HoldClickableButton::Click() { OnClicked.Invoke(); }

void HoldClickableButton::HoldClick() {
    ToggleHoldingButton(false);
    OnHoldClicked.Invoke();
}

void HoldClickableButton::ToggleHoldingButton(bool isPointerDown) {
    _isHoldingButton = isPointerDown;
    if (isPointerDown) _elapsedTime = 0.0f;
}

void HoldClickableButton::ManageButtonInteraction(bool isPointerUp) {
    if (!_isHoldingButton) return;
    if (isPointerUp) {
        Click();
        return;
    }
    _elapsedTime += engine::Time::DeltaTime();
    if (_elapsedTime > _holdDuration) HoldClick();
}

void HoldClickableButton::OnPointerDown(engine::PointerEventData&) { ToggleHoldingButton(true); }

void HoldClickableButton::OnPointerUp(engine::PointerEventData&) {
    // Tracking ends before the signal, so a throwing listener cannot leave the press tracked and
    // turn it into a hold later.
    const bool tracked = _isHoldingButton;
    ToggleHoldingButton(false);
    if (tracked) Click();
}

void HoldClickableButton::Update() { ManageButtonInteraction(false); }

}  // namespace Mosskit
