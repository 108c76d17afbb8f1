#pragma once

#include "engine/async/routine.h"

#include <functional>

namespace engine {
class Behaviour;
}

namespace Mosskit {

// Starts a DelayRoutines sequence on a behaviour: it belongs to that behaviour and ends, without
// its action, when the behaviour's object is deactivated or destroyed (disabling the behaviour
// alone does not stop it). Each returns the sequence's handle, empty when it could not start
// (a missing behaviour, an inactive object).
class ComponentInvokeExtension final {
public:
    static engine::RoutineHandle InvokeDelay(engine::Behaviour* component, float delay, std::function<void()> action);
    static engine::RoutineHandle InvokeDelayRealtime(engine::Behaviour* component, float delay,
                                                     std::function<void()> action);
    static engine::RoutineHandle InvokeDelayFrame(engine::Behaviour* component, int frameCount,
                                                  std::function<void()> action);
    static engine::RoutineHandle InvokeDelayUntil(engine::Behaviour* component, std::function<bool()> predicate,
                                                  std::function<void()> action);
};

}  // namespace Mosskit
