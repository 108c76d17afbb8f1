#pragma once

#include "engine/core/object.h"
#include "game/player/player_tank_skill_handler.h"

#include <vector>

namespace Corvane {

class BaseEnemy;

// Radius of the aim circle, in screen pixels.
inline constexpr float AIM_RADIUS = 375.0f;

// The homing volley: the plain volley's series with rockets (`_bulletPf` a PlayerHomingBullet),
// each homing on an enemy near the aim centre. The targets are chosen once, when the volley
// starts; a rocket whose enemy is gone by the time it leaves flies straight.
class PlayerTankHomingSkillHandler final : public PlayerTankSkillHandler {
public:
    // Editor settings.
    float _findTargetRadiusScale = 1.7f;  // target search radius, in multiples of AIM_RADIUS

    void Shoot(float& shootDuration) override;

    // The living enemies of the level whose centre lands on screen within the search radius of
    // the aim centre (depth not looked at), shuffled, then padded with empty entries to one per
    // rocket. Rocket i takes entry i: surplus enemies go untargeted, missing ones fly straight.
    std::vector<engine::Ref<BaseEnemy>> FindTargets() const;
    // Editor test hook: logs the name of every target FindTargets returns.
    void TestFindTargets() const;
};

}  // namespace Corvane
