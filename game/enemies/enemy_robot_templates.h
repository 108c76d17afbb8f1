#pragma once

namespace Corvane {

// Resource paths of the robot a level scene file places, and of its death sound.
inline constexpr const char* kEnemyRobotTemplatePath = "Enemies/Robot";
inline constexpr const char* kRobotDieSoundPath = "Sounds/RobotDie";

// Registers them with engine::Resources (for the current world); the combat templates it fires
// and shows must be registered too (before the first copy is made):
// - "Enemies/Robot": a walker on the enemy layer with a kinematic main body, standing on its
//   origin: two legs with rocket flames and landing dust at their feet, a torso, and a turning
//   turret carrying a minigun ("Game/EnemyMiniGunBullet") and two rocket tubes
//   ("Game/EnemyRocket"); an idle animation until the battle, a health bar, two side plates and a
//   hatch thrown off at death, the "Game/TankExplosion" effect and the "Sounds/RobotDie" sound.
// Params, all optional:
//   "health": blasts it takes to die, the same on every level (default 3);
//   "targetPosY": world height its hover rises to (default 20).
void RegisterEnemyRobotTemplates();

}  // namespace Corvane
