#pragma once

#include "engine/content/json_record.h"
#include "game/profile/cosmetic_config.h"

#include <string>
#include <string_view>

namespace Corvane {

// One paint, a row of the paint table; row 0 is the paint every player owns from the start.
struct PlayerTankColorData {
    std::string materialName;  // the spreadsheet's material name
    std::string iconName;      // the spreadsheet's icon name
    std::string material;      // resource path of the material, kCatalogueMaterialFolder + materialName
    std::string icon;          // resource path of the card icon, kCatalogueIconFolder + iconName
};
ENGINE_JSON_RECORD(PlayerTankColorData, materialName, iconName, material, icon)

// The paint table asset, held by Resources for the app's lifetime.
class PlayerTankColorConfig final : public CosmeticConfig<PlayerTankColorData> {
public:
    static constexpr std::string_view kTableFile = "player_tank_colors.tsv";
};

}  // namespace Corvane
