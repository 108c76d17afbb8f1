#pragma once

namespace Corvane {

// Resource paths of the objects a level scene file places, besides the camera rig and the tanks.
inline constexpr const char* kLevelManagersTemplatePath = "Game/LevelManagers";
inline constexpr const char* kGroundTemplatePath = "Environment/Ground";
inline constexpr const char* kCrateTemplatePath = "Props/Crate";
inline constexpr const char* kBunkerTemplatePath = "Enemies/Bunker";

// Registers them with engine::Resources (for the current world):
// - "Game/LevelManagers": the level's rules (GameInfo with the game's layer masks), its pools and
//   its GameManager on one object, with the mesh-fracture kit the props break through.
// - "Environment/Ground": a static box, params {"size": [x, y, z]} (default 100 x 1 x 100) with
//   its top face at the object's origin.
// - "Props/Crate": a 1.5 m crate that a blast breaks into fragments.
// - "Enemies/Bunker": a stationary enemy (a 2 m box on the enemy layer), params {"health": h}
//   (default 40) before the level scale.
void RegisterLevelTemplates();

}  // namespace Corvane
