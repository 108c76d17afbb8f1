#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

struct Clock;

// The events a simulated third-party SDK has scheduled, delivered on the main thread at the start
// of a frame (the platform pumps of World::Step), never inside the call that scheduled them. An
// event is due once the real-time clock has reached its time and its frame has come; due events
// run in the order of their times, then in the order they were scheduled. Events scheduled while
// the queue delivers wait for a later frame. A delivery that throws is logged; the rest go on.
class SdkEventQueue final {
public:
    using Delivery = std::function<void()>;

    // Due `seconds` of real time after now, and at the earliest in the next frame.
    void AfterSeconds(const Clock& clock, double seconds, Delivery delivery);
    // Due at the start of the `frames`-th frame after this one (at least 1).
    void AfterFrames(const Clock& clock, int64_t frames, Delivery delivery);
    // Runs the events due at this frame.
    void Deliver(const Clock& clock);

    size_t Pending() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        double time = 0.0;  // real time
        int64_t frame = 0;
        uint64_t order = 0;
        Delivery delivery;
    };

    std::vector<Entry> _entries;
    uint64_t _nextOrder = 0;
};

}  // namespace engine
