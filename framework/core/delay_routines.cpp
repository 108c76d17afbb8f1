#include "framework/core/delay_routines.h"

#include <stdexcept>
#include <utility>

namespace Mosskit {

engine::Routine DelayRoutines::CRDelayAction(float delay, std::function<void()> action) {
    co_await engine::Seconds(delay);
    if (action) action();
}

engine::Routine DelayRoutines::CRDelayRealtimeAction(float delay, std::function<void()> action) {
    co_await engine::RealSeconds(delay);
    if (action) action();
}

engine::Routine DelayRoutines::CRDelayFrameAction(int frameCount, std::function<void()> action) {
    for (int frame = 0; frame < frameCount; ++frame) co_await engine::NextFrame{};
    if (action) action();
}

engine::Routine DelayRoutines::CRDelayUntilAction(std::function<bool()> predicate, std::function<void()> action) {
    // The engine would read an empty predicate as "already true"; a missing condition is a caller's
    // error, so it ends the sequence (logged by the engine) instead of running the action.
    if (!predicate) throw std::invalid_argument("CRDelayUntilAction needs a predicate");
    co_await engine::Until(predicate);
    if (action) action();
}

}  // namespace Mosskit
