#pragma once

#include <cstdint>

namespace Corvane {

// The game's physics layers and the masks a level's GameInfo carries. Registered by name with
// RegisterGameLayers at start-up and by every level fixture.
namespace GameLayers {

inline constexpr int kPlayerTank = 8;      // the player's tank; enemy shots hit it
inline constexpr int kEnemy = 9;           // enemy bodies and turrets
inline constexpr int kProp = 10;           // barrels, crates and other breakable props
inline constexpr int kExplosionPart = 11;  // detached debris
inline constexpr int kProjectile = 12;     // shells and rockets in flight

constexpr uint32_t Bit(int layer) { return 1u << layer; }

// What a blast reaches: enemies, props and debris, never the player's own tank.
inline constexpr uint32_t kCheckExplosionMask = Bit(kEnemy) | Bit(kProp) | Bit(kExplosionPart);
inline constexpr uint32_t kCheckCanShootPlayerMask = Bit(0) | Bit(kPlayerTank);
inline constexpr uint32_t kExplosionPartMask = Bit(kExplosionPart);

}  // namespace GameLayers

// Names the layers above ("PlayerTank", "Enemy", "Prop", "ExplosionPart", "Projectile") and keeps
// projectiles from colliding with each other.
void RegisterGameLayers();

}  // namespace Corvane
