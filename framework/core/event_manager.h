#pragma once

#include "engine/core/event.h"

#include <cstdint>

namespace Mosskit {

// Base of every payload sent through the EventManager; concrete payloads derive from it and
// subscribers cast back to the type their event identifier promises.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
};

// A process-wide publish and subscribe hub keyed by integer event identifiers, for components that
// should not know each other. Main thread only. The payload pointer lives for the trigger call and
// may be null. Subscriptions are removed as engine::Event removes them: a lambda by the token its
// Register returned, a member function by receiver and method (the last matching one).
class EventManager final {
public:
    using Handler = engine::Event<BaseEventData*>::Handler;

    EventManager() = delete;

    static engine::EventToken Register(int32_t eventId, Handler action);
    template <class C>
    static void Register(int32_t eventId, C* receiver, void (C::*method)(BaseEventData*)) {
        Entry(eventId).Add(receiver, method);
    }

    // An identifier without entry is ignored; the entry stays after its last subscriber leaves.
    static void Unregister(int32_t eventId, engine::EventToken action);
    template <class C>
    static void Unregister(int32_t eventId, C* receiver, void (C::*method)(BaseEventData*)) {
        if (auto* entry = FindEntry(eventId)) entry->Remove(receiver, method);
    }

    // Forgets the identifier with all its subscribers.
    static void ClearEvent(int32_t eventId);

    // Calls the subscribers in subscription order. An identifier without entry is logged as an error.
    // A subscriber's exception stops the trigger and reaches the caller. Subscribers may register,
    // unregister or clear, also their own identifier; that takes effect from the next trigger.
    static void TriggerEvent(int32_t eventId, BaseEventData* eventData);

private:
    // The entry for `eventId`, created when missing.
    static engine::Event<BaseEventData*>& Entry(int32_t eventId);
    static engine::Event<BaseEventData*>* FindEntry(int32_t eventId);
};

}  // namespace Mosskit
