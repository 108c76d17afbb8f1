/*
 * Serves paint rows by index and completes incoming rows with their resource paths before they
 * become the table.
 */
#include "game/profile/player_tank_color_config.h"

#include "framework/core/logger.h"
#include "game/profile/catalogue_asset_paths.h"

#include <fmt/format.h>
#include <utility>

namespace Corvane {

std::optional<PlayerTankColorData> PlayerTankColorConfig::GetDataByIndex(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _datas.size()) {
        Mosskit::Logger::LogError(fmt::format("index out of range: {0}", index));
        return std::nullopt;
    }
    return _datas[static_cast<size_t>(index)];
}

void PlayerTankColorConfig::OnSyncedRuntime(std::vector<PlayerTankColorData> googleSheetData) {
    for (PlayerTankColorData& row : googleSheetData) {
        // "Paint_Desert" becomes "Materials/Paint_Desert"; a row without a spreadsheet name keeps
        // the path it came with.
        ResolveCatalogueAssetPath(row.material, kCatalogueMaterialFolder, row.materialName);
        ResolveCatalogueAssetPath(row.icon, kCatalogueIconFolder, row.iconName);
    }
    // Comes last because the rows are moved away here; a path filled in afterwards would not reach
    // the table.
    GoogleSheetConfigSO::OnSyncedRuntime(std::move(googleSheetData));
}

}  // namespace Corvane
