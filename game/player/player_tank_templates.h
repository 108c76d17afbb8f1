#pragma once

namespace Corvane {

class PlayerTankConfig;

// Folder of the tank models' level templates: a row's model is this + its resourcePath.
inline constexpr const char* kPlayerTankTemplateFolder = "PlayerTank/";

// Registers one level template per row of the tank table with engine::Resources (for the current
// world), at kPlayerTankTemplateFolder + the row's resourcePath, with the row's index as the
// tank's index. Each model is a root tagged "PlayerTank" on the player tank layer carrying the
// PlayerTank and the hull's box, a "Model" child with the Animator (states "Cover" and "Attack",
// entered from any state by the triggers of the same names) whose first child "ExplosionPoint"
// marks the death explosion and whose "Turret" carries the second box, the barrel smoke and the
// "Decal", the hit, miss and aim points, and the inactive "LowHpVFX" and "DieVFX". The root's
// TankVisual wears the equipped paint on the hull and turret and the decal on "Decal". Later rows
// are larger.
// The root also carries the model's one skill volley: the plain one (shells "Game/PlayerBullet")
// on the first row and every second row after it, the homing one (rockets
// "Game/PlayerHomingBullet", RegisterSkillTemplates) on the others, with more bullets on later rows.
// The tank takes the aim camera of the scene it is made in, the shell "Game/PlayerBullet" and the
// explosion "Game/TankExplosion" (RegisterCombatTemplates), looked up when a copy is built.
void RegisterPlayerTankTemplates(const PlayerTankConfig& table);

}  // namespace Corvane
