#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"

namespace engine {

// Base of the widgets that take input. A press on an interactable one selects it (see
// EventSystem::SetSelectedGameObject); taking the press also keeps it from bubbling further up.
class Selectable : public Behaviour, public IPointerDownHandler {
public:
    bool interactable = true;

    // interactable, and every canvas group above allows interaction.
    bool IsInteractable() const;

    void OnPointerDown(PointerEventData& eventData) override;

protected:
    Selectable() = default;
};

}  // namespace engine
