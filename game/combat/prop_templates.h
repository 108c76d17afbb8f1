#pragma once

namespace Corvane {

inline constexpr const char* kBarrelTemplatePath = "Props/Barrel";

// Registers with engine::Resources (for the current world):
// - "Props/Barrel": an explosive barrel (Barrel) on the prop layer, a 1.2 m drum on a kinematic
//   body (so a shell striking it names it as its direct target), showing "Game/BarrelExplosion".
//   Params {"radius": r} (default 17.5) set its blast radius.
void RegisterPropTemplates();

}  // namespace Corvane
