#pragma once

#include "engine/content/json_record.h"
#include "game/profile/cosmetic_config.h"

#include <string>
#include <string_view>

namespace Corvane {

// One decal, a row of the decal table; row 0 is the decal every player owns from the start.
struct DecalConfigData {
    std::string materialName;  // the spreadsheet's material name
    std::string iconName;      // the spreadsheet's icon name
    std::string material;      // resource path of the material, kCatalogueMaterialFolder + materialName
    std::string icon;          // resource path of the card icon, kCatalogueIconFolder + iconName
};
ENGINE_JSON_RECORD(DecalConfigData, materialName, iconName, material, icon)

// The decal table asset, held by Resources for the app's lifetime.
class PlayerTankDecalConfig final : public CosmeticConfig<DecalConfigData> {
public:
    static constexpr std::string_view kTableFile = "player_tank_decals.tsv";
};

}  // namespace Corvane
