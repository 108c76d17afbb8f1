#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"

namespace Corvane {

// The button that raises the tank out of cover as soon as it is pressed; the release that fires is
// the tank's own. Inert in the tutorial step that sends the player to the shop; in the first step
// it hides the tutorial hint.
class AimButton final : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
};

}  // namespace Corvane
