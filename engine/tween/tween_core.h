#pragma once

// Folder-private: the tween timeline behind the handles. Include only from engine/tween.

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine::detail {

// A time mark counts as reached within this margin, as routine waits do: frame deltas are floats
// whose sum can fall a hair short of a duration.
inline constexpr double kTweenTimeMargin = 1e-6;
inline bool Reached(double time, double mark) { return time >= mark - kTweenTimeMargin; }

enum class TweenEvent : int32_t { Start, Update, StepComplete, Complete, Kill };

// The timeline of one tween or sequence: delay, then its cycles. The manager (or the enclosing
// sequence) owns it through a shared_ptr; handles hold weak ones. Everything user code can reach
// (getters, setters, callbacks) may re-enter it: each seek carries a serial and stops as soon as a
// nested call killed the tween or seeked it again.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // One frame of the tween phase; top-level tweens only.
    void Advance(float scaledDelta, float unscaledDelta);
    // Moves to `time` seconds of the whole timeline (delay included). quiet: values only, no callbacks.
    void Seek(double time, bool quiet);

    void Kill(bool complete);
    // Killed without writing or calling anything (dead target, world teardown).
    void KillSilently();
    void Complete();
    void Restart();
    void Goto(double seconds);
    void Pause();
    void Play();

    void SetEase(Ease ease) { _ease = ease; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
    void SetLoops(int loops, LoopType loopType);
    void SetDelay(double seconds);
    void SetTarget(Ref<Object> target);
    void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
    void SetRelative(bool relative);
    void SetCallback(TweenEvent event, TweenCallback callback);

    bool IsKilled() const { return _killed; }
    bool IsStarted() const { return _started; }
    bool IsComplete() const { return _complete; }
    bool IsPlaying() const;
    bool IsNested() const { return _nested; }
    // Some update or jump has happened: the tween can no longer join a sequence.
    bool IsLocked() const { return _locked; }
    bool HasInfiniteLoops() const { return _loops < 0; }
    bool TargetIs(const Object* target) const { return _hasTarget && _target.Get() == target; }
    double Elapsed() const { return _position; }
    double CycleDuration() const { return _duration; }
    int CompletedLoops() const;
    // The whole timeline: delay plus every cycle (infinite for infinite loops).
    double Span() const { return _delay + Total(); }

    // Called by a sequence taking the tween in.
    void Adopt(const std::shared_ptr<TweenCore>& sequence);
    // Winds an unstarted nested tween's clock back (the sequence moved before it).
    void ResetClock(double time);

protected:
    explicit TweenCore(double duration, Ease ease);

    struct Segment {
        int64_t cycle = 0;
        double fromLocal = 0.0;  // seconds into the cycle
        double toLocal = 0.0;
        bool fromCycleStart = false;  // the span starts the cycle: marks at its start are included
        bool quiet = false;
        bool final = false;  // the last span of this seek (value tweens write only that one)
        uint64_t serial = 0;
    };

    // Reads the start value (value tweens).
    virtual void Capture() {}
    virtual void Render(const Segment& span) = 0;
    // Entering `cycle` by playing on; `innerAtStart`: nested items are at the timeline's start.
    virtual void BeginCycle(int64_t cycle, bool innerAtStart, uint64_t serial) {
        (void)cycle;
        (void)innerAtStart;
        (void)serial;
    }
    // Back to the start of the first cycle, quietly.
    virtual void Rewind(uint64_t serial) = 0;
    virtual void KillChildren(bool silent) { (void)silent; }

    bool Forward(int64_t cycle) const { return !(_loopType == LoopType::Yoyo && (cycle & 1) != 0); }
    bool Interrupted(uint64_t serial) const { return _killed || _seekSerial != serial; }
    // Kills the tween silently when its target is gone; true when it did.
    bool LoseDeadTarget();
    const Object* Context() const { return _target.Get(); }
    Ease GetEase() const { return _ease; }
    LoopType GetLoopType() const { return _loopType; }
    bool Relative() const { return _relative; }
    void AddDuration(double seconds) { _duration += seconds; }
    void SetDuration(double seconds) { _duration = seconds; }

private:
    struct CyclePoint {
        int64_t cycle = 0;
        double local = 0.0;
        bool atEnd = false;  // the end of the last cycle
    };

    int64_t EffectiveLoops() const;
    double Total() const;
    CyclePoint CycleAt(double position) const;
    void Invoke(TweenEvent event);
    bool WarnIfNested(const char* operation) const;

    double _duration = 0.0;
    Ease _ease = Ease::OutQuad;
    LoopType _loopType = LoopType::Restart;
    int _loops = 1;
    int64_t _loopLimit = 0;  // > 0: cycles to play instead of infinite ones (Complete)
    double _delay = 0.0;
    bool _unscaledTime = false;
    bool _autoKill = true;
    bool _relative = false;
    bool _hasTarget = false;
    Ref<Object> _target;
    std::array<std::shared_ptr<const TweenCallback>, 5> _callbacks;

    double _time = 0.0;      // timeline position, delay included
    double _position = 0.0;  // shown position, delay excluded, in [0, Total()]
    uint64_t _seekSerial = 0;
    bool _started = false;
    bool _rendered = false;  // the value at _position has been written since the start or a rewind
    bool _complete = false;
    bool _killed = false;
    bool _playing = true;
    bool _locked = false;
    bool _nested = false;
    std::weak_ptr<TweenCore> _parent;
};

}  // namespace engine::detail
