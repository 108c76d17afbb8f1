#pragma once

#include "engine/async/routine.h"
#include "framework/core/lazy_singleton_mono.h"

#include <functional>

namespace Mosskit {

// The scene-independent runner of delayed calls: created on first use as the object "[Invoker]",
// kept across scene loads, so its sequences outlive the scene that started them.
class Invoker final : public LazyPersistentSingletonMono<Invoker> {
public:
    // As ComponentInvokeExtension, started on the runner (created first when there is none).
    static engine::RoutineHandle InvokeDelay(float delay, std::function<void()> action);
    static engine::RoutineHandle InvokeDelayRealtime(float delay, std::function<void()> action);
    static engine::RoutineHandle InvokeDelayFrame(int frameCount, std::function<void()> action);

    // Stop one or all of the runner's sequences; they do nothing (and create nothing) without a runner.
    static void StopInvoke(const engine::RoutineHandle& routine);
    static void StopAllInvoke();
};

}  // namespace Mosskit
