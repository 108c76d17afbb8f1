#pragma once

#include "engine/content/json_record.h"
#include "framework/tables/google_sheet_config_so.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
class PlayerTankDecalConfig final : public Mosskit::GoogleSheetConfigSO<DecalConfigData> {
public:
    static constexpr std::string_view kTableFile = "player_tank_decals.tsv";

    const std::vector<DecalConfigData>& Datas() const { return _datas; }

    // A copy of the row; none, with the error "index out of range: {0}", outside the table.
    std::optional<DecalConfigData> GetDataByIndex(int32_t index) const;

    // Fills material and icon from their spreadsheet names before the rows replace the table.
    void OnSyncedRuntime(std::vector<DecalConfigData> googleSheetData) override;
};

}  // namespace Corvane
