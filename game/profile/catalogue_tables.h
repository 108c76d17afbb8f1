#pragma once

#include <string>

namespace Corvane {

// Resource paths of the catalogue's table assets.
inline constexpr const char* kPlayerTankConfigPath = "Tables/PlayerTankConfig";
inline constexpr const char* kPlayerTankColorConfigPath = "Tables/PlayerTankColorConfig";
inline constexpr const char* kPlayerTankDecalConfigPath = "Tables/PlayerTankDecalConfig";

// Loads the tank models, paints and decals from "<contentFolder>/tables/" and registers them with
// engine::Resources under the paths above. A table that cannot be read is logged and registered
// empty, so lookups give their "index out of range" results instead of failing. Returns whether
// all three loaded.
bool LoadCatalogueTables(const std::string& contentFolder);

}  // namespace Corvane
