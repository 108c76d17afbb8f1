#pragma once

namespace Corvane {

// Resource paths of the enemy tanks a level scene file places.
inline constexpr const char* kEnemyTankTemplatePath = "Enemies/Tank";
inline constexpr const char* kEnemyTwinTankTemplatePath = "Enemies/TwinTank";

// Registers them with engine::Resources (for the current world); the combat templates they fire
// and show must be registered too (before the first copy is made):
// - "Enemies/Tank": a tank on the enemy layer with one barrel (EnemyTankAttackHandler) firing
//   "Game/EnemyBullet", a health bar, a hatch and two tracks thrown off at death, and the
//   "Game/TankExplosion" effect.
// - "Enemies/TwinTank": the same tank, heavier, with two barrels (EnemyTankAttack2Handler).
// Params, all optional:
//   "health": base health before the level scale (default 40, twin 50);
//   "shootCooldown": seconds between shots, above 0 (default 3, twin 4);
//   "path": [[x, y, z], ...] the points to drive through, relative to where the scene places the
//     tank (they stay there while it drives); without a path the tank stands still;
//   "loop": true to drive the path round and round (default false);
//   "moveType": "MoveBeforeBattle" (default), "MoveAfterBattle" or "MoveAlways";
//   "moveSpeed": units per second, above 0 (default 5).
void RegisterEnemyTemplates();

}  // namespace Corvane
