/*
 * Each entry carries a time, a frame and a running number; Deliver runs those whose time and frame
 * have both come and keeps the rest.
 */
#include "engine/sdk/sdk_event_queue.h"

#include "engine/core/safe_call.h"
#include "engine/core/time.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
// Real time sums float frame deltas, so 60 frames of 1/60 s may fall a hair short of 1 s.
constexpr double kTimeMargin = 1e-6;
}  // namespace

void SdkEventQueue::AfterSeconds(const Clock& clock, double seconds, Delivery delivery) {
    // A negative delay counts as 0. With 0.5 s asked for at time 2.0 in frame 10, the entry is due
    // at 2.5, from frame 11 on.
    _entries.push_back(
        {clock.realTime + std::max(0.0, seconds), clock.frameCount + 1, _nextOrder++, std::move(delivery)});
}

void SdkEventQueue::AfterFrames(const Clock& clock, int64_t frames, Delivery delivery) {
    _entries.push_back(
        {clock.realTime, clock.frameCount + std::max<int64_t>(1, frames), _nextOrder++, std::move(delivery)});
}

void SdkEventQueue::Deliver(const Clock& clock) {
    if (_entries.empty()) return;
    std::vector<Entry> due;
    std::vector<Entry> later;
    for (auto& entry : _entries) {
        const bool isDue = entry.frame <= clock.frameCount && entry.time <= clock.realTime + kTimeMargin;
        (isDue ? due : later).push_back(std::move(entry));
    }
    // Restored before any delivery runs, so that events scheduled by a delivery are added to the
    // kept ones.
    _entries = std::move(later);
    std::stable_sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.time != b.time ? a.time < b.time : a.order < b.order;
    });
    for (auto& entry : due) SafeCall(nullptr, entry.delivery);
}

}  // namespace engine
