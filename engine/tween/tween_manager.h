#pragma once

#include "engine/core/world_system.h"

#include <memory>
#include <vector>

namespace engine {

class Object;
class World;

namespace detail {
class TweenCore;
}  // namespace detail

// Owns the world's top-level tweens and sequences (a sequence owns its own tweens) and advances them
// in the tween phase, after routines, in creation order. Tweens created during the phase wait for the
// next frame. Killed tweens are freed at the end of the phase, so a callback never sees freed memory.
// Reached through Tweens (engine/tween/tweens.h).
class TweenManager final : public WorldSystem {
public:
    explicit TweenManager(World& world) : _world(world) {}
    // Frees every tween without calling anything: the scenes are already gone.
    ~TweenManager() override;

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Top-level tweens and sequences only; each returns how many it killed.
    int KillTweensOf(const Object* target, bool complete);
    int KillAll(bool complete);
    int ActiveTweenCount() const;

    void OnAfterRoutines() override;

private:
    void Sweep();

    World& _world;
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;  // creation order; nested ones leave at the sweep
    std::vector<std::shared_ptr<detail::TweenCore>> _dead;    // kept between sweeps for its capacity
};

}  // namespace engine
