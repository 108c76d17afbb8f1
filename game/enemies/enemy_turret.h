#pragma once

#include "engine/math/vector.h"

namespace engine {
class Transform;
}

namespace Corvane {

// The aim of every turning turret (enemy tanks and robots), run each frame while the enemy may
// fire. The caller lowers its own fire timers first (they keep falling while the turret turns),
// aims at the player tank's aim point, and fires a weapon whose timer is 0 or less when Aim says
// the turret points within the fire cone, at a fresh target of the player tank.
class EnemyTurret final {
public:
    // Cosines of the angle off target: at or above kOnTargetDot (about 2.6 degrees) the turret is
    // not turned; at or above kFireConeDot (about 11.5 degrees) it may fire. Compared in float.
    static constexpr float kOnTargetDot = 0.999f;
    static constexpr float kFireConeDot = 0.98f;

    // Turns `turret` (in world space, world up) toward `aimPoint` by at most `rotateSpeed` (degrees
    // per second) times `deltaTime`, reaching it when closer. Returns whether the turret pointed
    // within the fire cone before this turn. An aim point on the turret (0.00001 or nearer) gives
    // no direction: no turn, no fire.
    static bool Aim(engine::Transform& turret, const engine::Vector3& aimPoint, float rotateSpeed, float deltaTime);
};

}  // namespace Corvane
