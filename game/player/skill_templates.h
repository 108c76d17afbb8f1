#pragma once

namespace Corvane {

// Resource path of the homing volley's rocket.
inline constexpr const char* kPlayerHomingBulletTemplatePath = "Game/PlayerHomingBullet";

// Registers it with engine::Resources (for the current world): a PlayerHomingBullet on a small
// sphere, a dynamic body without gravity on the projectile layer, slower than the plain shell so
// that its turn shows, with the plain shell's hit effect "Game/PlayerBulletHit"
// (RegisterCombatTemplates), looked up when a copy is built.
void RegisterSkillTemplates();

}  // namespace Corvane
