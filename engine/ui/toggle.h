#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// An on/off switch that flips when clicked while active and interactable.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    // Raised with the new state whenever SetIsOn (or a click) changes it.
    Event<bool> onValueChanged;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn) { _isOn = isOn; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    bool _isOn = true;
};

}  // namespace engine
