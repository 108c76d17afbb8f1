#pragma once

namespace Corvane {

// Resource paths of the pooled projectiles and effects of a level.
inline constexpr const char* kPlayerBulletTemplatePath = "Game/PlayerBullet";
inline constexpr const char* kPlayerBulletHitTemplatePath = "Game/PlayerBulletHit";
inline constexpr const char* kEnemyBulletTemplatePath = "Game/EnemyBullet";
inline constexpr const char* kEnemyBulletHitTemplatePath = "Game/EnemyBulletHit";
inline constexpr const char* kEnemyMiniGunBulletTemplatePath = "Game/EnemyMiniGunBullet";
inline constexpr const char* kEnemyRocketTemplatePath = "Game/EnemyRocket";
inline constexpr const char* kEnemyRocketHitTemplatePath = "Game/EnemyRocketHit";
inline constexpr const char* kEnemyRifleBulletTemplatePath = "Game/EnemyRifleBullet";
inline constexpr const char* kEnemyRifleBulletHitTemplatePath = "Game/EnemyRifleBulletHit";
inline constexpr const char* kTankExplosionTemplatePath = "Game/TankExplosion";
inline constexpr const char* kBarrelExplosionTemplatePath = "Game/BarrelExplosion";

// Registers them with engine::Resources (for the current world):
// - "Game/PlayerBullet": the player's plain shell (PlayerBullet), a small sphere on a dynamic body
//   without gravity on the projectile layer, fast enough to cross a level within its lifetime;
//   its hit shows "Game/PlayerBulletHit".
// - "Game/EnemyBullet": the enemies' shell (EnemyBullet), built the same way but slower, so the
//   player can see it come; its hit shakes the camera as a cannon hit and shows
//   "Game/EnemyBulletHit".
// - "Game/EnemyMiniGunBullet": a robot's minigun round (EnemyBullet), small and fast, without a
//   shake; its hit shows "Game/EnemyBulletHit".
// - "Game/EnemyRocket": a robot's rocket (EnemyBullet), slow, with a smoke trail that lingers
//   after the hit; its hit shakes the camera as an explosion and shows "Game/EnemyRocketHit".
// - "Game/EnemyRifleBullet": a soldier's rifle round (EnemyBullet), the smallest, without a shake;
//   its hit shows the brief "Game/EnemyRifleBulletHit".
// - The hit effects, "Game/TankExplosion" and "Game/BarrelExplosion": pooled particle effects that
//   go back to their pool when their particles end.
// The shells find their hit effects when they are built, so the order of registration is free.
void RegisterCombatTemplates();

}  // namespace Corvane
