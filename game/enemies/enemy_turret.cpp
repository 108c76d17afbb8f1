#include "game/enemies/enemy_turret.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace Corvane {

bool EnemyTurret::Aim(engine::Transform& turret, const engine::Vector3& aimPoint, float rotateSpeed, float deltaTime) {
    const engine::Vector3 dir = engine::SafeNormalize(aimPoint - turret.Position());
    if (dir == engine::Vectors::zero) return false;
    // Measured before this frame's turn, so a shot leaves along the aim it was judged by.
    const float dot = engine::Dot(dir, turret.Forward());
    if (dot < kOnTargetDot) {
        const engine::Quaternion desired = engine::LookRotation(dir, engine::Vectors::up);
        turret.SetRotation(engine::RotateTowards(turret.Rotation(), desired, rotateSpeed * deltaTime));
    }
    return dot >= kFireConeDot;
}

}  // namespace Corvane
