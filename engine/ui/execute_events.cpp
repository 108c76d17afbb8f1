#include "engine/ui/execute_events.h"

#include "engine/core/behaviour.h"

namespace engine {

bool ExecuteEvents::ShouldSendTo(const Component* component) {
    if (!IsAlive(component) || !component->gameObject()->ActiveInHierarchy()) return false;
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(component)) return behaviour->IsActiveAndEnabled();
    return true;
}

}  // namespace engine
