#include "framework/core/component_extension.h"

#include "engine/core/behaviour.h"
#include "framework/core/logger.h"

namespace Mosskit {

void ComponentExtension::CopyEngineProperties(const engine::Component& original, engine::Component& copy) {
    // The writable properties every component has: a behaviour's enabled flag, and the tag, which
    // a component shares with its object.
    if (const auto* behaviour = dynamic_cast<const engine::Behaviour*>(&original))
        static_cast<engine::Behaviour&>(copy).SetEnabled(behaviour->Enabled());
    copy.gameObject()->SetTag(original.gameObject()->Tag());
}

void ComponentExtension::LogNotOwnType(const engine::Component& original) {
    Logger::LogError("CopyComponent must be given the component's own type, not a base of it", &original);
}

}  // namespace Mosskit
