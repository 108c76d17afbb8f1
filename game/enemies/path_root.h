#pragma once

#include "engine/core/behaviour.h"

namespace Corvane {

// The holder of a moving enemy's path points, authored under the enemy so that a level places
// both together. On its first frame it leaves the enemy, keeping its world pose, so the points
// stay where the level put them while the enemy drives (before any physics step moves it).
class PathRoot final : public engine::Behaviour {
protected:
    // Not in Awake: leaving the parent while the parent's hierarchy wakes would reorder it.
    void Start() override;
};

}  // namespace Corvane
