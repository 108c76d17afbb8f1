#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"

namespace Mosskit {

// Tells a tap from a long hold on a UI element (it needs a raycast target on its object). Each
// press gives exactly one signal: OnHoldClicked in the first update where the time held is
// strictly greater than _holdDuration, or OnClicked on a release before that (nothing on the
// release after a hold). Hold time is game time, counted from the frame of the press.
class HoldClickableButton final : public engine::Behaviour,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler {
public:
    float _holdDuration = 0.5f;  // seconds; editor setting

    // Raised in the UI phase of the release frame.
    engine::Event<> OnClicked;
    // Raised in the update of the frame the hold time passes _holdDuration.
    engine::Event<> OnHoldClicked;

    void Click();
    // Ends the tracked press, then raises OnHoldClicked.
    void HoldClick();
    // Tracks a press (restarting its hold time) or stops tracking.
    void ToggleHoldingButton(bool isPointerDown);
    // Nothing without a tracked press. With isPointerUp: OnClicked. Otherwise the frame time is added
    // to the hold time, and HoldClick follows once it is strictly greater than _holdDuration.
    void ManageButtonInteraction(bool isPointerUp = false);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    bool _isHoldingButton = false;
    float _elapsedTime = 0.0f;
};

}  // namespace Mosskit
