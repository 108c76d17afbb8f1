/*
 * Lets a left press make the widget the event system's selected object, provided its own flag and
 * the canvas groups above permit interaction.
 */
#include "engine/ui/selectable.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::EffectiveInteractable(gameObject()); }

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsInteractable()) return;
    EventSystem::Current().SetSelectedGameObject(gameObject());
}

}  // namespace engine
