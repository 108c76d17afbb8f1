#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// A widget that raises onClick when it is clicked while active and interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    // Raised in the UI phase of the frame of the release. Listeners may deactivate, destroy or
    // close the button's view; an exception stops the remaining listeners and is logged.
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
