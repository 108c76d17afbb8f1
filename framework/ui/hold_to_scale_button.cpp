/*
 * Drives the target's scale from pointer events: a press on an interactable button sets _onHold,
 * enter and exit act only while it is set, and Release clears it and restores the scale read in
 * Awake.
 */
#include "framework/ui/hold_to_scale_button.h"

#include "engine/core/transform.h"
#include "engine/ui/button.h"

namespace Mosskit {

void HoldToScaleButton::Awake() {
    if (!_scaleTarget) _scaleTarget = transform();
    // Read once the target is settled, since Release and OnPointerExit return to this scale.
    _baseScale = _scaleTarget->LocalScale();
    _button = GetComponent<engine::Button>();
}

void HoldToScaleButton::OnPointerDown(engine::PointerEventData&) {
    _onHold = _button && _button->IsInteractable();
    if (_onHold) ScaleTo(_scaleValue);
}

void HoldToScaleButton::OnPointerUp(engine::PointerEventData&) { Release(); }

void HoldToScaleButton::OnPointerEnter(engine::PointerEventData&) {
    if (_onHold) ScaleTo(_scaleValue);
}

void HoldToScaleButton::OnPointerExit(engine::PointerEventData&) {
    if (_onHold) ScaleTo(_baseScale);
}

// A component disabled in mid-press would otherwise leave its target enlarged.
void HoldToScaleButton::OnDisable() { Release(); }

void HoldToScaleButton::Release() {
    _onHold = false;
    ScaleTo(_baseScale);
}

void HoldToScaleButton::ScaleTo(const engine::Vector3& scale) {
    if (engine::Transform* target = _scaleTarget.Get()) target->SetLocalScale(scale);
}

}  // namespace Mosskit
