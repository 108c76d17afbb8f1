/*
 * Decides whether a component may receive an event: it must be alive on an active object and, if a
 * Behaviour, enabled.
 */
#include "engine/ui/execute_events.h"

#include "engine/core/behaviour.h"
#include "engine/core/component_cast.h"

namespace engine {

bool ExecuteEvents::ShouldSendTo(const Component* component) {
    if (!IsAlive(component) || !component->gameObject()->ActiveInHierarchy()) return false;
    if (const auto* behaviour = ComponentCast<Behaviour>(component)) return behaviour->IsActiveAndEnabled();
    return true;
}

}  // namespace engine
