/*
 * Turns frame deltas and jumps into positions on one timeline: a delay, then its cycles. Advance,
 * Complete, Goto and Restart all funnel into Seek, which captures the start value once, maps the
 * old and new positions to cycles with CycleAt, lets the derived class write through Rewind,
 * BeginCycle and Render, then fires callbacks. Getters, setters and callbacks can re-enter the
 * tween, so Seek checks Interrupted with its serial after each step that may run them. Kills only
 * set flags here; TweenManager drops the object later.
 */
#include "engine/tween/tween_core.h"

#include "engine/core/log.h"
#include "engine/core/safe_call.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

// The comparison also turns a NaN duration into 0.
TweenCore::TweenCore(double duration, Ease ease) : _duration(duration > 0.0 ? duration : 0.0), _ease(ease) {}

// Complete's _loopLimit comes first, since it must override an infinite count; -1 means endless.
int64_t TweenCore::EffectiveLoops() const {
    if (_loopLimit > 0) return _loopLimit;
    if (_loops == 0) return 1;
    // Infinite loops need a length to repeat and cannot sit inside a finite sequence.
    if (_loops < 0) return (_duration > 0.0 && !_nested) ? -1 : 1;
    return _loops;
}

double TweenCore::Total() const {
    int64_t loops = EffectiveLoops();
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return _duration * static_cast<double>(loops);
}

// With a 2 s cycle and 3 loops, position 5 gives cycle 2 at local 1, and position 6 gives cycle 2
// at local 2 with atEnd. The margin puts 1.9999995 in cycle 1, where the slightly negative local
// time is raised to 0.
TweenCore::CyclePoint TweenCore::CycleAt(double position) const {
    int64_t loops = EffectiveLoops();
    if (loops > 0 && position >= Total()) return {loops - 1, _duration, true};
    if (_duration <= 0.0) return {};
    // Clamped before the conversion: an endless tween's position grows without bound.
    double index = std::min(std::floor((position + kTweenTimeMargin) / _duration), 9.0e18);
    auto cycle = static_cast<int64_t>(index);
    if (loops > 0) cycle = std::min(cycle, loops - 1);
    return {cycle, std::max(0.0, position - static_cast<double>(cycle) * _duration), false};
}

void TweenCore::Advance(float scaledDelta, float unscaledDelta) {
    // The target is tested before _playing, so a paused tween whose target is gone is still
    // killed.
    if (_killed || LoseDeadTarget() || !_playing) return;
    float delta = _unscaledTime ? unscaledDelta : scaledDelta;
    if (!(delta > 0.0f)) return;
    Seek(_time + static_cast<double>(delta), false);
}

void TweenCore::Seek(double time, bool quiet) {
    if (_killed) return;
    // A nested Seek or Restart raises the serial again, which makes Interrupted true for this
    // call.
    const uint64_t serial = ++_seekSerial;
    _locked = true;
    if (LoseDeadTarget()) return;
    // Negative and NaN times both become 0.
    if (!(time > 0.0)) time = 0.0;
    _time = time;

    if (!Reached(time, _delay)) {
        // Inside the delay only a jump back from a shown position changes anything.
        if (!_started) return;
        // Nothing has to be undone at position 0, but clearing _rendered makes the start value be
        // written again once the delay has passed.
        if (_position <= 0.0) {
            _rendered = false;
            return;
        }
    }
    if (!_started) {
        // Set before Capture, so a getter that seeks this tween does not capture a second time.
        _started = true;
        Capture();
        if (Interrupted(serial)) return;
        if (!quiet) Invoke(TweenEvent::Start);
        if (Interrupted(serial)) return;
    }

    const double total = Total();
    double position = std::max(0.0, time - _delay);
    // Snapping to the total makes CycleAt report atEnd, so a sum of deltas just short of the end
    // still completes.
    if (Reached(position, total)) position = total;
    const double oldPosition = _position;
    const bool backward = position < oldPosition;
    // Seeking to the position already shown writes nothing and fires no callback.
    if (!backward && _rendered && position == oldPosition) return;
    // Stored before any user code runs, so Elapsed and nested seeks see the new position.
    _position = position;
    const CyclePoint to = CycleAt(position);
    bool stepComplete = false;

    if (backward) {
        // Back to the start, then replayed quietly up to the new position.
        Rewind(serial);
        if (Interrupted(serial)) return;
        _rendered = false;
        quiet = true;
        if (position > 0.0) {
            BeginCycle(to.cycle, true, serial);
            if (Interrupted(serial)) return;
            Render({to.cycle, 0.0, to.local, true, true, true, serial});
            _rendered = true;
        }
    } else {
        const bool first = !_rendered;
        const CyclePoint from = first ? CyclePoint{} : CycleAt(oldPosition);
        _rendered = true;
        // With 1 s cycles, going from 0.5 to 3.25 renders cycle 0 from 0.5 to 1, then cycle 3 from
        // 0 to 0.25. Cycles 1 and 2 are passed over, and only the second span is final.
        if (to.cycle > from.cycle) {
            Render({from.cycle, from.local, _duration, first, quiet, false, serial});
            if (Interrupted(serial)) return;
            stepComplete = true;
            BeginCycle(to.cycle, !Forward(from.cycle), serial);
            if (Interrupted(serial)) return;
            Render({to.cycle, 0.0, to.local, true, quiet, true, serial});
        } else {
            Render({to.cycle, from.local, to.local, first, quiet, true, serial});
        }
    }
    if (Interrupted(serial)) return;

    _complete = to.atEnd;
    // Completion is recorded even for a quiet seek, and before the callbacks, so they already read
    // the tween as complete.
    if (_complete) {
        stepComplete = true;
        _playing = false;
    }
    if (quiet) return;
    Invoke(TweenEvent::Update);
    if (Interrupted(serial)) return;
    if (stepComplete) Invoke(TweenEvent::StepComplete);
    if (Interrupted(serial) || !_complete) return;
    Invoke(TweenEvent::Complete);
    // A callback that restarted or re-seeked the tween keeps it alive.
    if (Interrupted(serial)) return;
    if (_autoKill && !_nested) Kill(false);
}

void TweenCore::Kill(bool complete) {
    if (_killed) return;
    if (complete && !_complete && !_nested) Complete();
    // Complete may already have killed the tween through auto-kill or a callback; going on would
    // fire OnKill twice.
    if (_killed) return;
    // Marked before Invoke, so a Kill from inside OnKill returns at once.
    _killed = true;
    _playing = false;
    Invoke(TweenEvent::Kill);
    KillChildren(false);
}

void TweenCore::KillSilently() {
    if (_killed) return;
    _killed = true;
    _playing = false;
    KillChildren(true);
}

void TweenCore::Complete() {
    if (_killed || WarnIfNested("Complete") || _complete) return;
    // Freezes an endless tween at the cycle it is in: 2 s cycles at position 5 give a limit of 3,
    // so Total becomes 6.
    if (EffectiveLoops() < 0) _loopLimit = CycleAt(_position).cycle + 1;
    Seek(_delay + Total(), false);
}

void TweenCore::Restart() {
    if (_killed || WarnIfNested("Restart")) return;
    // Quietly puts the start value back. _started stays true, so the next run neither reads the
    // getter nor fires OnStart again.
    if (_started) Seek(0.0, true);
    if (_killed) return;
    ++_seekSerial;  // stops a seek in progress when called from one of this tween's callbacks
    _time = 0.0;
    _position = 0.0;
    _rendered = false;
    _complete = false;
    _loopLimit = 0;
    _playing = true;
}

void TweenCore::Goto(double seconds) {
    if (_killed || WarnIfNested("Goto")) return;
    if (!(seconds > 0.0)) seconds = 0.0;
    // Endless loops have an infinite Total, so the request passes uncapped.
    Seek(_delay + std::min(seconds, Total()), false);
}

void TweenCore::Pause() {
    if (_killed || WarnIfNested("Pause")) return;
    _playing = false;
}

void TweenCore::Play() {
    if (_killed || WarnIfNested("Play")) return;
    if (!_complete) _playing = true;
}

// A nested tween has no play state of its own to report, so the question climbs to the outermost
// sequence.
bool TweenCore::IsPlaying() const {
    if (_killed || _complete) return false;
    if (!_nested) return _playing;
    auto parent = _parent.lock();
    return parent != nullptr && parent->IsPlaying();
}

int TweenCore::CompletedLoops() const {
    int64_t loops = _complete ? EffectiveLoops() : CycleAt(_position).cycle;
    return static_cast<int>(std::min<int64_t>(loops, std::numeric_limits<int>::max()));
}

void TweenCore::SetLoops(int loops, LoopType loopType) {
    if (WarnIfNested("SetLoops")) return;
    _loops = loops < 0 ? -1 : loops;
    _loopType = loopType;
}

// Fixed once started, because _position is derived from _time minus the delay.
void TweenCore::SetDelay(double seconds) {
    if (WarnIfNested("SetDelay") || _started) return;
    _delay = seconds > 0.0 ? seconds : 0.0;
}

void TweenCore::SetTarget(Ref<Object> target) {
    // Remembers that a target was given, which lets LoseDeadTarget tell a destroyed target from
    // none at all. Read before the move empties the argument.
    _hasTarget = static_cast<bool>(target);
    _target = std::move(target);
}

void TweenCore::SetRelative(bool relative) {
    if (!_started) _relative = relative;
}

void TweenCore::SetCallback(TweenEvent event, TweenCallback callback) {
    // Shared so that a callback replacing itself while it runs is not destroyed under its own feet.
    auto& slot = _callbacks[static_cast<size_t>(event)];
    if (callback) {
        slot = std::make_shared<const TweenCallback>(std::move(callback));
    } else {
        slot.reset();
    }
}

void TweenCore::Adopt(const std::shared_ptr<TweenCore>& sequence) {
    _nested = true;
    // Held weakly, because the sequence owns this tween and a strong link back would keep both
    // alive.
    _parent = sequence;
}

// Only ever lowers the clock: at 3, a reset to 1 gives 1 and a reset to 5 leaves 3.
void TweenCore::ResetClock(double time) { _time = std::min(_time, std::max(0.0, time)); }

bool TweenCore::LoseDeadTarget() {
    if (!_hasTarget || _target) return false;
    KillSilently();
    return true;
}

void TweenCore::Invoke(TweenEvent event) {
    std::shared_ptr<const TweenCallback> callback = _callbacks[static_cast<size_t>(event)];
    if (callback) SafeCall(Context(), [&callback] { (*callback)(); });
}

// True tells the caller to give up; callers test _killed first where they need to stay quiet on a
// dead tween.
bool TweenCore::WarnIfNested(const char* operation) const {
    if (!_nested) return false;
    Log::Warning(
        fmt::format("Tween: {0} is ignored on a tween inside a sequence; control the sequence instead.", operation));
    return true;
}

}  // namespace engine::detail
