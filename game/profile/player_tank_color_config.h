#pragma once

#include "engine/content/json_record.h"
#include "framework/tables/google_sheet_config_so.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
class PlayerTankColorConfig final : public Mosskit::GoogleSheetConfigSO<PlayerTankColorData> {
public:
    static constexpr std::string_view kTableFile = "player_tank_colors.tsv";

    const std::vector<PlayerTankColorData>& Datas() const { return _datas; }

    // A copy of the row; none, with the error "index out of range: {0}", outside the table.
    std::optional<PlayerTankColorData> GetDataByIndex(int32_t index) const;

    // Fills material and icon from their spreadsheet names before the rows replace the table.
    void OnSyncedRuntime(std::vector<PlayerTankColorData> googleSheetData) override;
};

}  // namespace Corvane
