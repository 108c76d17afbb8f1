/*
 * Keeps an on/off state that permitted left clicks flip, with listeners notified only on a real
 * change.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool isOn) {
    if (_isOn == isOn) return;
    // Stored before the event, so a listener calling IsOn sees the new state.
    _isOn = isOn;
    onValueChanged.Invoke(isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!_isOn);
}

}  // namespace engine
