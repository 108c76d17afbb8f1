#pragma once

// Folder-private: the timeline of a sequence. Include only from engine/tween.

#include "engine/tween/tween_core.h"

#include <memory>
#include <vector>

namespace engine::detail {

// Tweens and callbacks placed at times on one timeline, kept in order of start time (insertion order
// among equal times). The sequence owns its tweens; once it has started its items never change, so
// they can be walked by index while user code runs.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(0.0, Ease::Linear) {}

    enum class Place : int32_t { Append, Join, Insert, Prepend };
    // Refusals log an error with `operation` and return false.
    bool Add(Place place, double at, const std::shared_ptr<TweenCore>& tween, const char* operation);
    bool AddCallback(double at, TweenCallback callback, bool append, const char* operation);
    bool AddInterval(double seconds, bool prepend, const char* operation);

protected:
    void Render(const Segment& segment) override;
    void BeginCycle(int64_t cycle, bool innerAtStart, uint64_t serial) override;
    void Rewind(uint64_t serial) override;
    void KillChildren(bool silent) override;

private:
    struct Item {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;  // or, when null, a callback
        TweenCallback callback;
    };

    bool CheckOpen(const char* operation) const;
    void PlaceItem(Item item, bool atFront);
    void Shift(double seconds);
    // The sequence's own time for a time into a cycle, warped by its ease.
    double InnerTime(double local, bool forward) const;
    void MoveInner(double from, double to, bool includeStart, bool quiet, uint64_t serial);
    void MoveBack(double to, uint64_t serial);

    std::vector<Item> _items;
    double _lastStart = 0.0;  // where Join places the next tween
};

}  // namespace engine::detail
