/*
 * Builds a sequence's timeline and plays it by seeking the nested tweens. While it is open, Add,
 * AddCallback and AddInterval place items, grow the cycle duration and update _lastStart for Join.
 * During playback, Render turns cycle time into inner time with the ease and direction applied,
 * and MoveInner walks the items forward or hands over to MoveBack. The walks rely on _items being
 * sorted by start and not changing while user code runs.
 */
#include "engine/tween/sequence_core.h"

#include "engine/core/log.h"
#include "engine/core/safe_call.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine::detail {

bool SequenceCore::CheckOpen(const char* operation) const {
    if (!IsLocked() && !IsNested() && !IsKilled()) return true;
    Log::Error(
        fmt::format("Sequence: {0} is ignored once the sequence has started or joined another sequence.", operation));
    return false;
}

bool SequenceCore::Add(Place place, double at, const std::shared_ptr<TweenCore>& tween, const char* operation) {
    if (!CheckOpen(operation)) return false;
    if (tween == nullptr || tween->IsKilled() || tween.get() == this || tween->IsLocked() || tween->IsNested()) {
        Log::Error(fmt::format("Sequence: {0} needs a live tween that has not started and is in no other sequence.",
                               operation));
        return false;
    }
    if (tween->HasInfiniteLoops()) {
        Log::Warning(fmt::format("Sequence: {0} got a tween with infinite loops; it plays once.", operation));
    }
    // Span is read after Adopt, so any change that adoption makes to the tween's length is
    // counted.
    tween->Adopt(shared_from_this());
    const double span = tween->Span();
    Item item{0.0, tween, {}};
    switch (place) {
        case Place::Append:
            item.start = CycleDuration();
            break;
        case Place::Join:
            item.start = _lastStart;
            break;
        case Place::Insert:
            item.start = std::max(0.0, at);
            break;
        case Place::Prepend:
            // The item keeps start 0 and the rest makes room. Prepending 1 s to a 2 s sequence
            // moves every item by 1 and makes the duration 3, which the max below leaves alone.
            Shift(span);
            break;
    }
    _lastStart = item.start;
    // Only an item that ends past the current end lengthens the sequence. Append 2 s then Join 1 s
    // stays at 2; Insert 1 s at 5 then gives 6, with a gap before it.
    SetDuration(std::max(CycleDuration(), item.start + span));
    PlaceItem(std::move(item), place == Place::Prepend);
    return true;
}

bool SequenceCore::AddCallback(double at, TweenCallback callback, bool append, const char* operation) {
    if (!CheckOpen(operation)) return false;
    Item item{append ? CycleDuration() : std::max(0.0, at), nullptr, std::move(callback)};
    _lastStart = item.start;
    SetDuration(std::max(CycleDuration(), item.start));
    PlaceItem(std::move(item), false);
    return true;
}

bool SequenceCore::AddInterval(double seconds, bool prepend, const char* operation) {
    if (!CheckOpen(operation)) return false;
    // Written as a comparison so that NaN becomes 0 as well as negative values.
    seconds = seconds > 0.0 ? seconds : 0.0;
    if (prepend) {
        Shift(seconds);
        _lastStart = 0.0;
    } else {
        // A Join after this starts together with the interval, not after it.
        _lastStart = CycleDuration();
        AddDuration(seconds);
    }
    return true;
}

void SequenceCore::PlaceItem(Item item, bool atFront) {
    // upper_bound puts an item behind those with an equal start, which keeps insertion order. A
    // prepended tween of zero length shifts nothing, so only the explicit front position puts it
    // ahead of items at 0.
    auto at = atFront ? _items.begin()
                      : std::upper_bound(_items.begin(), _items.end(), item.start,
                                         [](double start, const Item& other) { return start < other.start; });
    _items.insert(at, std::move(item));
}

void SequenceCore::Shift(double seconds) {
    for (Item& item : _items) item.start += seconds;
    AddDuration(seconds);
}

double SequenceCore::InnerTime(double local, bool forward) const {
    const double duration = CycleDuration();
    if (duration <= 0.0) return 0.0;
    // Both ends are returned without easing, so they are exact. In between, with duration 4 and
    // InQuad, a backward cycle at local 1 has progress 0.75 and inner time 4 * 0.5625 = 2.25.
    if (local >= duration) return forward ? duration : 0.0;
    if (local <= 0.0) return forward ? 0.0 : duration;
    if (GetEase() == Ease::Linear) return forward ? local : duration - local;
    double progress = local / duration;
    if (!forward) progress = 1.0 - progress;
    return duration * static_cast<double>(EvaluateEase(GetEase(), static_cast<float>(progress)));
}

void SequenceCore::Render(const Segment& segment) {
    const bool forward = Forward(segment.cycle);
    const double from =
        segment.fromCycleStart ? (forward ? 0.0 : CycleDuration()) : InnerTime(segment.fromLocal, forward);
    // The third argument lets a callback at time 0 fire on a forward cycle's first segment, where
    // `from` is already 0.
    MoveInner(from, InnerTime(segment.toLocal, forward), segment.fromCycleStart && forward, segment.quiet,
              segment.serial);
}

void SequenceCore::BeginCycle(int64_t cycle, bool innerAtStart, uint64_t serial) {
    // A forward cycle starts from the timeline's start, a backward one from its end.
    if (Forward(cycle)) {
        if (!innerAtStart) Rewind(serial);
    } else if (innerAtStart) {
        // Quietly brings the nested tweens to their end values, without firing callbacks, so the
        // backward cycle has something to run down from.
        MoveInner(0.0, CycleDuration(), false, true, serial);
    }
}

void SequenceCore::Rewind(uint64_t serial) { MoveBack(0.0, serial); }

void SequenceCore::MoveInner(double from, double to, bool includeStart, bool quiet, uint64_t serial) {
    // Direction comes from the times, not the cycle: a Back or elastic ease can move inner time
    // backward within a forward cycle.
    if (to >= from) {
        // Forward, in order of start time; items not reached yet stay untouched.
        for (size_t i = 0; i < _items.size(); ++i) {
            Item& item = _items[i];
            if (!Reached(to, item.start)) break;
            if (item.tween != nullptr) {
                if (!item.tween->IsKilled()) item.tween->Seek(std::max(0.0, to - item.start), quiet);
            } else if (!quiet && item.callback && (includeStart || !Reached(from, item.start))) {
                // Fires only when this move crosses the start time: reached by `to` but not by
                // `from`, unless the start is included.
                SafeCall(Context(), [&item] { item.callback(); });
            }
            // A seek or callback can run user code that interrupts this move; going on would apply
            // outdated times to the remaining items.
            if (Interrupted(serial)) return;
        }
    } else {
        MoveBack(to, serial);
    }
}

void SequenceCore::MoveBack(double to, uint64_t serial) {
    // Latest first, values only.
    for (size_t i = _items.size(); i-- > 0;) {
        TweenCore* tween = _items[i].tween.get();
        if (tween == nullptr || tween->IsKilled()) continue;
        double local = std::max(0.0, to - _items[i].start);
        if (tween->IsStarted()) {
            tween->Seek(local, true);
        } else {
            // A tween that has not started only gets its clock set; seeking it would make it read
            // its start value too early.
            tween->ResetClock(local);
        }
        if (Interrupted(serial)) return;
    }
}

void SequenceCore::KillChildren(bool silent) {
    for (size_t i = 0; i < _items.size(); ++i) {
        TweenCore* tween = _items[i].tween.get();
        if (tween == nullptr) continue;
        if (silent) {
            tween->KillSilently();
        } else {
            // False means killed without being completed first.
            tween->Kill(false);
        }
    }
}

}  // namespace engine::detail
