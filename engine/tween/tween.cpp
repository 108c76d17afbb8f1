/*
 * Implements the controls shared by tween and sequence handles. A handle owns nothing: each call
 * goes through Live, which turns the weak pointer into a shared one for the length of the call. On
 * a dead or killed tween, setters and actions do nothing and queries return false or 0, so stale
 * handles can still be called. Setters return the concrete handle type, which lets chains continue
 * with that type's own methods.
 */
#include "engine/tween/tween.h"

#include "engine/tween/sequence.h"
#include "engine/tween/tween_core.h"

namespace engine {

template <class Self>
std::shared_ptr<detail::TweenCore> TweenControls<Self>::Live() const {
    // A killed core may still be allocated because someone else holds it, so a successful lock
    // alone does not mean the tween is live.
    auto core = _core.lock();
    return (core != nullptr && !core->IsKilled()) ? core : nullptr;
}

template <class Self>
Self TweenControls<Self>::SetEase(Ease ease) const {
    // The other setters follow this pattern: apply if live, and chain either way, so a chain on a
    // dead handle runs through without effect.
    if (auto core = Live()) core->SetEase(ease);
    return Chain();
}

template <class Self>
Self TweenControls<Self>::SetUpdate(bool unscaledTime) const {
    if (auto core = Live()) core->SetUnscaledTime(unscaledTime);
    return Chain();
}

template <class Self>
Self TweenControls<Self>::SetLoops(int loops, LoopType loopType) const {
    if (auto core = Live()) core->SetLoops(loops, loopType);
    return Chain();
}

template <class Self>
Self TweenControls<Self>::SetDelay(float seconds) const {
    if (auto core = Live()) core->SetDelay(static_cast<double>(seconds));
    return Chain();
}

template <class Self>
Self TweenControls<Self>::SetTarget(Ref<Object> target) const {
    if (auto core = Live()) core->SetTarget(std::move(target));
    return Chain();
}

template <class Self>
Self TweenControls<Self>::SetAutoKill(bool autoKill) const {
    if (auto core = Live()) core->SetAutoKill(autoKill);
    return Chain();
}

template <class Self>
Self TweenControls<Self>::OnStart(TweenCallback callback) const {
    if (auto core = Live()) core->SetCallback(detail::TweenEvent::Start, std::move(callback));
    return Chain();
}

template <class Self>
Self TweenControls<Self>::OnUpdate(TweenCallback callback) const {
    if (auto core = Live()) core->SetCallback(detail::TweenEvent::Update, std::move(callback));
    return Chain();
}

template <class Self>
Self TweenControls<Self>::OnStepComplete(TweenCallback callback) const {
    if (auto core = Live()) core->SetCallback(detail::TweenEvent::StepComplete, std::move(callback));
    return Chain();
}

template <class Self>
Self TweenControls<Self>::OnComplete(TweenCallback callback) const {
    if (auto core = Live()) core->SetCallback(detail::TweenEvent::Complete, std::move(callback));
    return Chain();
}

template <class Self>
Self TweenControls<Self>::OnKill(TweenCallback callback) const {
    if (auto core = Live()) core->SetCallback(detail::TweenEvent::Kill, std::move(callback));
    return Chain();
}

// The shared_ptr from Live() keeps the tween allocated while its callbacks run.
template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    if (auto core = Live()) core->Kill(complete);
}

template <class Self>
void TweenControls<Self>::Complete() const {
    if (auto core = Live()) core->Complete();
}

template <class Self>
void TweenControls<Self>::Pause() const {
    if (auto core = Live()) core->Pause();
}

template <class Self>
void TweenControls<Self>::Play() const {
    if (auto core = Live()) core->Play();
}

template <class Self>
void TweenControls<Self>::Restart() const {
    if (auto core = Live()) core->Restart();
}

template <class Self>
void TweenControls<Self>::Goto(float seconds) const {
    if (auto core = Live()) core->Goto(static_cast<double>(seconds));
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    // Says only that the tween exists and is not killed; a paused or completed one still counts as
    // active.
    return Live() != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    auto core = Live();
    return core != nullptr && core->IsPlaying();
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
    auto core = Live();
    // A tween that finished and was then killed also reads false, so false alone does not mean it
    // is still running.
    return core != nullptr && core->IsComplete();
}

template <class Self>
float TweenControls<Self>::Elapsed() const {
    auto core = Live();
    // 0 can mean either a dead handle or a tween at its start; IsActive tells them apart.
    return core != nullptr ? static_cast<float>(core->Elapsed()) : 0.0f;
}

template <class Self>
float TweenControls<Self>::Duration() const {
    auto core = Live();
    // The length of one cycle: a 2 s tween with three loops reports 2, not 6.
    return core != nullptr ? static_cast<float>(core->CycleDuration()) : 0.0f;
}

template <class Self>
int TweenControls<Self>::CompletedLoops() const {
    auto core = Live();
    return core != nullptr ? core->CompletedLoops() : 0;
}

// The template bodies live in this source file, so other files can link only against the handle
// types instantiated here. A new handle type needs its own line, placed after the definitions
// above, since members defined later would not be instantiated by it.
template class TweenControls<TweenHandle>;
template class TweenControls<SequenceHandle>;

// Shares the sequence's core instead of making a new one, so both handles control the same
// sequence. This is how a sequence can be nested in another through calls that take a TweenHandle.
TweenHandle::TweenHandle(const SequenceHandle& sequence) : TweenControls(sequence.Core()) {}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    // Defined on TweenHandle and not in the shared controls, so it returns *this directly.
    if (auto core = Live()) core->SetRelative(relative);
    return *this;
}

}  // namespace engine
