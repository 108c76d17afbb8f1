#pragma once

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/core/safe_call.h"

#include <utility>
#include <vector>

namespace engine {

// Sending UI events to the handler interfaces of event_handlers.h. A component takes an event when
// it implements the interface, its object is active in the hierarchy, and (for a Behaviour) it is
// enabled. Every call goes through SafeCall, so a handler's exception is logged and the dispatch
// goes on; the targets are held by Ref and re-checked before each call, since a handler may
// deactivate or destroy objects.
class ExecuteEvents final {
public:
    static bool ShouldSendTo(const Component* component);

    // Sends the event to each taking component of `target`, in component order. True when the
    // object had at least one (as the engine did, counted before the first call).
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&));

    // Execute on the target and then on each ancestor until one takes the event; that object.
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* target, Data& data, void (Handler::*method)(Data&));

    // True when some component of the object would take the event.
    template <class Handler>
    static bool CanHandle(const GameObject* object);

    // The object itself or its nearest ancestor that would take the event; null when none does.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object);
};

template <class Handler, class Data>
bool ExecuteEvents::Execute(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
    if (!IsAlive(target)) return false;
    std::vector<std::pair<Ref<Component>, Handler*>> takers;
    for (size_t i = 0; i < target->ComponentCount(); ++i) {
        Component* component = target->ComponentAt(i);
        if (auto* handler = ComponentCast<Handler>(component); handler != nullptr && ShouldSendTo(component))
            takers.emplace_back(component, handler);
    }
    for (auto& [ref, handler] : takers) {
        Component* component = ref.Get();
        if (component == nullptr || !ShouldSendTo(component)) continue;
        SafeCall(component, [&, h = handler] { (h->*method)(data); });
    }
    return !takers.empty();
}

template <class Handler, class Data>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
    std::vector<Ref<GameObject>> chain;
    for (GameObject* object = IsAlive(target) ? target : nullptr; object != nullptr; object = object->Parent())
        chain.emplace_back(object);
    for (auto& link : chain) {
        GameObject* object = link.Get();
        if (object != nullptr && Execute(object, data, method)) return link.Get();
    }
    return nullptr;
}

template <class Handler>
bool ExecuteEvents::CanHandle(const GameObject* object) {
    if (!IsAlive(object)) return false;
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->ComponentAt(i);
        if (ComponentCast<Handler>(component) != nullptr && ShouldSendTo(component)) return true;
    }
    return false;
}

template <class Handler>
GameObject* ExecuteEvents::GetEventHandler(GameObject* object) {
    for (GameObject* current = IsAlive(object) ? object : nullptr; current != nullptr; current = current->Parent())
        if (CanHandle<Handler>(current)) return current;
    return nullptr;
}

}  // namespace engine
