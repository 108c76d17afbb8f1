#include "engine/tween/tween_manager.h"

#include "engine/core/world.h"
#include "engine/tween/tween_core.h"

namespace engine {

TweenManager::~TweenManager() {
    for (auto& tween : _tweens) tween->KillSilently();
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) { _tweens.push_back(std::move(tween)); }

void TweenManager::OnAfterRoutines() {
    const Clock& clock = _world.GetClock();
    // By index, up to the count at the start: callbacks may add tweens (they wait for the next
    // frame) and the vector may grow under us. A killed tween stays allocated until the sweep.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore* tween = _tweens[i].get();
        if (!tween->IsNested()) tween->Advance(clock.deltaTime, clock.unscaledDeltaTime);
    }
    Sweep();
}

void TweenManager::Sweep() {
    size_t kept = 0;
    for (size_t i = 0; i < _tweens.size(); ++i) {
        if (_tweens[i]->IsKilled()) {
            _dead.push_back(std::move(_tweens[i]));
        } else if (!_tweens[i]->IsNested()) {
            _tweens[kept++] = std::move(_tweens[i]);
        }
        // A nested tween is owned by its sequence from now on.
    }
    _tweens.resize(kept);
    // Freed only now that the list is consistent: freeing a tween destroys its callbacks, whose
    // captures may run arbitrary destructors.
    for (auto& tween : _dead) tween.reset();
    _dead.clear();
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
    if (target == nullptr) return 0;
    int killed = 0;
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> tween = _tweens[i];
        if (tween->IsKilled() || tween->IsNested() || !tween->TargetIs(target)) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> tween = _tweens[i];
        if (tween->IsKilled() || tween->IsNested()) continue;
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenManager::ActiveTweenCount() const {
    int active = 0;
    for (const auto& tween : _tweens)
        if (!tween->IsKilled() && !tween->IsNested()) ++active;
    return active;
}

}  // namespace engine
