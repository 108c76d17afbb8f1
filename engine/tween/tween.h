#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

namespace detail {
class TweenCore;
}  // namespace detail

class SequenceHandle;

// How a tween with several loops runs each cycle: from the start again, back and forth (even
// cycles forward, odd ones backward), or onwards by the start-to-end change each cycle. Sequences
// treat Incremental as Restart.
enum class LoopType : int32_t { Restart, Yoyo, Incremental };

using TweenCallback = std::function<void()>;

// What a tween handle can do; shared by TweenHandle and SequenceHandle so that settings chain with
// the right handle type. Tweens are owned by the world's TweenManager and advanced in the tween phase
// of the frame (after routines, before late updates). A handle is weak: every call on a handle whose
// tween is gone (killed, or never made) is a harmless no-op and reads give false or 0.
//
// Behaviour worth knowing:
// - The start value is read from the getter on the tween's first update, after any delay. A tween
//   created before the tween phase gets its first advance, by that frame's whole delta, in the same
//   phase; one created during or after it waits for the next frame.
// - Each update advances by the scaled frame delta (SetUpdate(true): the unscaled one). A frame with a
//   zero delta (time scale 0) does not update the tween at all: nothing is read, written or called.
//   A time mark counts as reached within 1 microsecond, so frames of float deltas that add up to a
//   duration land on it, as routine waits do.
// - The last update writes the end value itself, not start + change, so callers may compare it with
//   ==. A Yoyo tween with an even loop count ends exactly on its start value. Completion order in one
//   update: write the value, OnUpdate, OnStepComplete, OnComplete, then the kill (with auto-kill).
// - Loops: 0 counts as 1 and any negative count as infinite. A zero-length tween plays once and
//   completes on its first update. The delay runs once, before the first cycle (again after Restart).
//   OnStepComplete fires at most once per update; a frame longer than a cycle does not replay the
//   cycles it skips.
// - Target: once the target is destroyed the tween is killed silently, before it writes anything more:
//   no value and no callback (OnKill included, since callbacks usually touch the target).
// - Callbacks may create, kill, complete or restart any tween, the running one included; the update
//   in progress then stops at once. An exception from a getter, setter or callback is logged and the
//   tween goes on (a throwing getter makes the tween start from its end value, or from zero when
//   relative).
// - Complete on an infinite tween ends its current cycle. Without auto-kill a completed tween stays,
//   paused on its end, until killed; Restart replays it (delay included) from the start values read
//   the first time. OnStart fires once per tween.
// - When the world is destroyed its tweens are freed without calling anything.
template <class Self>
class TweenControls {
public:
    // Default OutQuad for value tweens, Linear for sequences.
    Self SetEase(Ease ease) const;
    // true: unscaled time, so the tween runs on while the time scale is 0. Default false.
    Self SetUpdate(bool unscaledTime) const;
    // Ignored (with a warning) on a tween inside a sequence.
    Self SetLoops(int loops, LoopType loopType = LoopType::Restart) const;
    // Seconds before the first cycle; negative counts as 0. Only before the tween starts, and not on a
    // tween inside a sequence.
    Self SetDelay(float seconds) const;
    // A null target clears it.
    Self SetTarget(Ref<Object> target) const;
    // Default true: killed when complete. Ignored inside a sequence (the sequence owns the tween).
    Self SetAutoKill(bool autoKill) const;
    // Callbacks replace the previous one; an empty function clears it.
    Self OnStart(TweenCallback callback) const;         // first update, after the delay
    Self OnUpdate(TweenCallback callback) const;        // every update, after the value is written
    Self OnStepComplete(TweenCallback callback) const;  // each completed cycle
    Self OnComplete(TweenCallback callback) const;
    Self OnKill(TweenCallback callback) const;

    // complete: jump to the end (writing the end value and firing OnUpdate, OnStepComplete and
    // OnComplete) before the kill. A killed tween fires OnKill once.
    void Kill(bool complete = false) const;
    void Complete() const;
    void Pause() const;
    // Resumes a paused tween; a completed one stays complete (use Restart).
    void Play() const;
    void Restart() const;
    // Jumps to `seconds` of the tween's time, loops included and delay excluded. Moving forward runs
    // callbacks as an update would (completing the tween at its end); moving back runs none.
    // Pause, Play, Restart, Goto and Complete are ignored (with a warning) on a tween inside a
    // sequence; Kill drops it from its sequence.
    void Goto(float seconds) const;

    bool IsActive() const;   // alive: not killed
    bool IsPlaying() const;  // active, not paused and not complete
    bool IsComplete() const;
    float Elapsed() const;   // seconds played, loops included, delay excluded
    float Duration() const;  // seconds of one cycle
    int CompletedLoops() const;

    void Reset() { _core.reset(); }
    const std::weak_ptr<detail::TweenCore>& Core() const { return _core; }

protected:
    TweenControls() = default;
    explicit TweenControls(std::weak_ptr<detail::TweenCore> core) : _core(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> Live() const;
    Self Chain() const { return static_cast<const Self&>(*this); }

    std::weak_ptr<detail::TweenCore> _core;
};

// Handle of a value tween (or of any tween: a sequence converts to one, to be stored or nested).
class TweenHandle final : public TweenControls<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}
    TweenHandle(const SequenceHandle& sequence);

    // Value tweens only: the end value is an offset from the start value (for a quaternion, a rotation
    // applied after the start). Only before the tween starts.
    TweenHandle SetRelative(bool relative = true) const;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::LoopType, Restart, Yoyo, Incremental);
