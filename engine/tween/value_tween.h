#pragma once

// Folder-private: value tweens of each supported type. Include only from engine/tween.

#include "engine/core/safe_call.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

namespace engine::detail {

// Arithmetic of a tweened type: the change from start to end, a value moved on by whole changes
// (Incremental loops), a relative end, and the blend at an eased progress (which may leave [0, 1]).
template <class T>
struct TweenMath {
    static T Change(const T& from, const T& to) { return to - from; }
    static T Offset(const T& value, const T& change, int64_t times) {
        return value + change * static_cast<float>(times);
    }
    static T Relative(const T& start, const T& by) { return start + by; }
    static T Zero() { return T{}; }
    static T Blend(const T& from, const T& to, float t) { return from + (to - from) * t; }
};

template <>
struct TweenMath<int> {
    static int Saturate(int64_t value) {
        return static_cast<int>(
            std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    static int Change(int from, int to) { return Saturate(static_cast<int64_t>(to) - from); }
    static int Offset(int value, int change, int64_t times) {
        // Capped so the product cannot overflow; past 2^31 cycles any non-zero change saturates anyway.
        times = std::min<int64_t>(times, int64_t{1} << 31);
        return Saturate(value + static_cast<int64_t>(change) * times);
    }
    static int Relative(int start, int by) { return Saturate(static_cast<int64_t>(start) + by); }
    static int Zero() { return 0; }
    // The eased value in float, rounded half to even.
    static int Blend(int from, int to, float t) {
        float a = static_cast<float>(from);
        return Mathf::RoundToInt(a + (static_cast<float>(to) - a) * t);
    }
};

template <>
struct TweenMath<Quaternion> {
    static Quaternion Change(const Quaternion& from, const Quaternion& to) { return to * Inverse(from); }
    // One multiplication per cycle; only Incremental loops get here, once each time the cycle changes.
    static Quaternion Offset(const Quaternion& value, const Quaternion& change, int64_t times) {
        Quaternion result = value;
        for (int64_t i = 0; i < times; ++i) result = Normalize(change * result);
        return result;
    }
    static Quaternion Relative(const Quaternion& start, const Quaternion& by) { return start * by; }
    static Quaternion Zero() { return QuaternionIdentity(); }
    // Unclamped, so overshooting eases rotate past the end and back.
    static Quaternion Blend(const Quaternion& from, const Quaternion& to, float t) {
        return SlerpUnclamped(from, to, t);
    }
};

// A tween of one value through a getter and a setter.
template <class T>
class ValueTween final : public TweenCore {
public:
    using Math = TweenMath<T>;

    ValueTween(std::function<T()> getter, std::function<void(T)> setter, const T& endValue, double duration)
        : TweenCore(duration, Ease::OutQuad),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _by(endValue),
          _start(endValue),
          _end(endValue),
          _change(Math::Zero()),
          _from(endValue),
          _to(endValue) {}

protected:
    void Capture() override {
        bool read = false;
        T current = _by;
        SafeCall(Context(), [&] {
            current = _getter();
            read = true;
        });
        if (Relative()) {
            _start = read ? current : Math::Zero();
            _end = Math::Relative(_start, _by);
        } else {
            _start = read ? current : _by;
            _end = _by;
        }
        _change = Math::Change(_start, _end);
        _cycle = -1;
    }

    void Render(const Segment& segment) override {
        // Only where the seek ends matters: the cycles it passes on the way are not shown.
        if (segment.final) WriteAt(segment.cycle, segment.toLocal);
    }

    void Rewind(uint64_t) override {
        SelectCycle(0);
        Write(_from);
    }

private:
    void SelectCycle(int64_t cycle) {
        if (GetLoopType() != LoopType::Incremental) cycle = 0;
        if (cycle == _cycle) return;
        if (cycle == 0) {
            _from = _start;
            _to = _end;
        } else {
            // Counted from the exact end, so the second cycle starts where the first one stopped.
            _from = Math::Offset(_end, _change, cycle - 1);
            _to = Math::Offset(_from, _change, 1);
        }
        _cycle = cycle;
    }

    void WriteAt(int64_t cycle, double local) {
        SelectCycle(cycle);
        const bool forward = Forward(cycle);
        const double duration = CycleDuration();
        // The ends of a cycle are written as they are, never recomputed through the ease.
        if (local >= duration) {
            Write(forward ? _to : _from);
        } else if (local <= 0.0) {
            Write(forward ? _from : _to);
        } else {
            double progress = local / duration;
            if (!forward) progress = 1.0 - progress;
            Write(Math::Blend(_from, _to, EvaluateEase(GetEase(), static_cast<float>(progress))));
        }
    }

    void Write(const T& value) {
        if (LoseDeadTarget()) return;
        SafeCall(Context(), [&] { _setter(value); });
    }

    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _by;  // the end value as given
    T _start;
    T _end;
    T _change;
    T _from;  // ends of the cycle being shown
    T _to;
    int64_t _cycle = -1;
};

}  // namespace engine::detail
