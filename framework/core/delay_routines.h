#pragma once

#include "engine/async/routine.h"

#include <functional>

namespace Mosskit {

// Timed sequences that run an action once their wait is over; start them on a behaviour
// (ComponentInvokeExtension, Invoker) or await them inside another routine. An empty action is
// skipped. Each time or condition wait lasts at least until the next frame (the engine's rule for
// every wait), so a zero delay or a condition that already holds runs the action on the next frame;
// only a frame count of 0 or less runs it within the call that starts the sequence.
class DelayRoutines final {
public:
    // Waits `delay` seconds of game time (never ends while the time scale is 0).
    static engine::Routine CRDelayAction(float delay, std::function<void()> action);
    // Waits `delay` seconds of real time, whatever the time scale.
    static engine::Routine CRDelayRealtimeAction(float delay, std::function<void()> action);
    // Lets `frameCount` frames pass: the action runs in the frameCount-th frame after the start.
    static engine::Routine CRDelayFrameAction(int frameCount, std::function<void()> action);
    // Tests `predicate` once per frame, from the next frame on. A missing predicate ends the
    // sequence with a logged exception and no action.
    static engine::Routine CRDelayUntilAction(std::function<bool()> predicate, std::function<void()> action);
};

}  // namespace Mosskit
