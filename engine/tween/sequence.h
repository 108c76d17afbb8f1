#pragma once

#include "engine/tween/tween.h"

namespace engine {

// Handle of a sequence: tweens, intervals and callbacks laid out on one timeline, made with
// Tweens::Sequence(). A tween added to a sequence no longer updates on its own: the sequence drives it
// by its own time, and the tween's ease and delay apply within its span. The sequence has every
// setting of a tween; its ease (default Linear) warps its own time.
//
// - Join starts at the start time of the item added last (by Append, Join, Insert, Prepend, an
//   interval or a callback). Items that start together run in the order they were added.
// - Each nested tween reads its start value when the sequence's time first reaches it, so a tween
//   appended after another on the same value starts where the first one ended.
// - A callback at time t fires once each time the sequence's time passes t going forward (a callback at
//   0 on the first update of each cycle); not in the backward halves of Yoyo loops, nor on jumps back.
// - A sequence can only be built before it starts; it accepts only tweens that have not started and
//   are in no other sequence. Refused additions log an error and change nothing. A nested tween with
//   infinite loops plays once.
// - Killing the sequence kills its tweens; a nested tween whose target is destroyed is dropped alone.
class SequenceHandle final : public TweenControls<SequenceHandle> {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<detail::TweenCore> core) : TweenControls(std::move(core)) {}

    SequenceHandle Append(const TweenHandle& tween) const;
    SequenceHandle Join(const TweenHandle& tween) const;
    // Negative times count as 0.
    SequenceHandle Insert(float atSeconds, const TweenHandle& tween) const;
    // Shifts everything already there by the tween's length.
    SequenceHandle Prepend(const TweenHandle& tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle PrependInterval(float seconds) const;
    SequenceHandle AppendCallback(TweenCallback callback) const;
    SequenceHandle InsertCallback(float atSeconds, TweenCallback callback) const;
};

}  // namespace engine
