#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Button;
}

namespace Mosskit {

// Repeats the click of the button on its object while it is held: every _holdDuration seconds of
// game time held, at most once per frame, with the excess carried over so the average rate stays
// one per interval. Releasing, or the button turning non-interactable, stops the repeats at once.
// The button's own click on release comes on top of them.
class HoldToTriggerButton final : public engine::Behaviour,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler {
public:
    float _holdDuration = 0.15f;  // seconds between repeats

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsButtonInteractable() const;

    engine::Ref<engine::Button> _button;
    bool _onHold = false;
    float _holdingTime = 0.0f;  // since the last repeat
};

}  // namespace Mosskit
