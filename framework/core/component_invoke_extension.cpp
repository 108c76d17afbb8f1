#include "framework/core/component_invoke_extension.h"

#include "engine/core/behaviour.h"
#include "framework/core/delay_routines.h"
#include "framework/core/logger.h"

#include <utility>

namespace Mosskit {
namespace {

engine::RoutineHandle StartOn(engine::Behaviour* component, engine::Routine routine) {
    if (!engine::IsAlive(component)) {
        Logger::LogError("Cannot start a delayed call: the component is missing or destroyed");
        return {};
    }
    return component->StartRoutine(std::move(routine));
}

}  // namespace

engine::RoutineHandle ComponentInvokeExtension::InvokeDelay(engine::Behaviour* component, float delay,
                                                            std::function<void()> action) {
    return StartOn(component, DelayRoutines::CRDelayAction(delay, std::move(action)));
}

engine::RoutineHandle ComponentInvokeExtension::InvokeDelayRealtime(engine::Behaviour* component, float delay,
                                                                    std::function<void()> action) {
    return StartOn(component, DelayRoutines::CRDelayRealtimeAction(delay, std::move(action)));
}

engine::RoutineHandle ComponentInvokeExtension::InvokeDelayFrame(engine::Behaviour* component, int frameCount,
                                                                 std::function<void()> action) {
    return StartOn(component, DelayRoutines::CRDelayFrameAction(frameCount, std::move(action)));
}

engine::RoutineHandle ComponentInvokeExtension::InvokeDelayUntil(engine::Behaviour* component,
                                                                 std::function<bool()> predicate,
                                                                 std::function<void()> action) {
    return StartOn(component, DelayRoutines::CRDelayUntilAction(std::move(predicate), std::move(action)));
}

}  // namespace Mosskit
