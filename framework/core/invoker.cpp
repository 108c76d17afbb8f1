/*
 * Hands delayed calls to ComponentInvokeExtension with the shared runner as their owner. Starting
 * goes through I(), which can create that runner, while stopping checks for a live one first.
 */
#include "framework/core/invoker.h"

#include "framework/core/component_invoke_extension.h"

#include <utility>

namespace Mosskit {

engine::RoutineHandle Invoker::InvokeDelay(float delay, std::function<void()> action) {
    return ComponentInvokeExtension::InvokeDelay(I(), delay, std::move(action));
}

engine::RoutineHandle Invoker::InvokeDelayRealtime(float delay, std::function<void()> action) {
    return ComponentInvokeExtension::InvokeDelayRealtime(I(), delay, std::move(action));
}

engine::RoutineHandle Invoker::InvokeDelayFrame(int frameCount, std::function<void()> action) {
    return ComponentInvokeExtension::InvokeDelayFrame(I(), frameCount, std::move(action));
}

void Invoker::StopInvoke(const engine::RoutineHandle& routine) {
    // Without this check, I() could create a runner just to stop nothing.
    if (IsSingletonAlive()) I()->StopRoutine(routine);
}

void Invoker::StopAllInvoke() {
    if (IsSingletonAlive()) I()->StopAllRoutines();
}

}  // namespace Mosskit
