/*
 * Forwards the timeline-building calls of a sequence handle to the core it refers to. Each call
 * locks the weak pointer through LiveSequence, does nothing if the sequence is gone or killed, and
 * returns a copy of the handle for chaining. Placement rules and refusals belong to SequenceCore;
 * the operation name is passed along for its log messages.
 */
#include "engine/tween/sequence.h"

#include "engine/tween/sequence_core.h"

namespace engine {
namespace {

using Place = detail::SequenceCore::Place;

// The sequence behind a handle; null when it is gone, as for every call on a dead handle.
std::shared_ptr<detail::SequenceCore> LiveSequence(const std::weak_ptr<detail::TweenCore>& core) {
    // The handle stores a plain TweenCore pointer, so the cast also yields null when the core is
    // some other kind of tween.
    auto sequence = std::dynamic_pointer_cast<detail::SequenceCore>(core.lock());
    return (sequence != nullptr && !sequence->IsKilled()) ? sequence : nullptr;
}

void AddTween(const std::weak_ptr<detail::TweenCore>& core, Place place, double at, const TweenHandle& tween,
              const char* operation) {
    // A dead sequence is skipped silently, but a dead `tween` locks to null and is passed on, so
    // Add logs an error for it.
    if (auto sequence = LiveSequence(core)) sequence->Add(place, at, tween.Core().lock(), operation);
}

}  // namespace

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
    // The time is a placeholder: Add reads it only for Place::Insert.
    AddTween(_core, Place::Append, 0.0, tween, "Append");
    return *this;
}

SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
    AddTween(_core, Place::Join, 0.0, tween, "Join");
    return *this;
}

SequenceHandle SequenceHandle::Insert(float atSeconds, const TweenHandle& tween) const {
    AddTween(_core, Place::Insert, static_cast<double>(atSeconds), tween, "Insert");
    return *this;
}

SequenceHandle SequenceHandle::Prepend(const TweenHandle& tween) const {
    AddTween(_core, Place::Prepend, 0.0, tween, "Prepend");
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (auto sequence = LiveSequence(_core))
        sequence->AddInterval(static_cast<double>(seconds), false, "AppendInterval");
    return *this;
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
    if (auto sequence = LiveSequence(_core))
        sequence->AddInterval(static_cast<double>(seconds), true, "PrependInterval");
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(TweenCallback callback) const {
    // With append set, the core takes the current end of the timeline and ignores the 0.0.
    if (auto sequence = LiveSequence(_core)) sequence->AddCallback(0.0, std::move(callback), true, "AppendCallback");
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float atSeconds, TweenCallback callback) const {
    if (auto sequence = LiveSequence(_core))
        sequence->AddCallback(static_cast<double>(atSeconds), std::move(callback), false, "InsertCallback");
    return *this;
}

}  // namespace engine
