#pragma once

namespace Corvane {

// Resource path of the enemy soldier a level scene file places.
inline constexpr const char* kEnemySoldierTemplatePath = "Enemies/Soldier";

// Registers it with engine::Resources (for the current world); the combat templates it fires must
// be registered too (before the first copy is made). "Enemies/Soldier" is a 1.8 m infantryman on
// the enemy layer, standing on its origin and facing +Z: a capsule on a kinematic main body, an
// animated model whose shooting clip fires "Game/EnemyRifleBullet" from the rifle's muzzle, eleven
// ragdoll limbs joined at hips, knees, spine, neck, shoulders and elbows, and the rifle as a loose
// piece. Params, all optional:
//   "shootCooldown": seconds between shooting animations, above 0 (default 2);
//   "damage": bullet damage before the level scale, 0 or above (default 1).
void RegisterEnemySoldierTemplates();

}  // namespace Corvane
