#pragma once

#include "framework/core/logger.h"
#include "framework/tables/google_sheet_config_so.h"
#include "game/profile/catalogue_asset_paths.h"

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Corvane {

// A table of paints or decals: rows with a material and an icon named as the spreadsheet names
// them. Row 0 is the one every player owns from the start.
template <class Row>
class CosmeticConfig : public Mosskit::GoogleSheetConfigSO<Row> {
public:
    const std::vector<Row>& Datas() const { return this->_datas; }

    // A copy of the row; none, with the error "index out of range: {0}", outside the table.
    std::optional<Row> GetDataByIndex(int32_t index) const {
        if (index < 0 || static_cast<size_t>(index) >= this->_datas.size()) {
            Mosskit::Logger::LogError(fmt::format("index out of range: {0}", index));
            return std::nullopt;
        }
        return this->_datas[static_cast<size_t>(index)];
    }

    // Fills material and icon from their spreadsheet names before the rows replace the table.
    void OnSyncedRuntime(std::vector<Row> googleSheetData) override {
        for (Row& row : googleSheetData) {
            ResolveCatalogueAssetPath(row.material, kCatalogueMaterialFolder, row.materialName);
            ResolveCatalogueAssetPath(row.icon, kCatalogueIconFolder, row.iconName);
        }
        Mosskit::GoogleSheetConfigSO<Row>::OnSyncedRuntime(std::move(googleSheetData));
    }
};

}  // namespace Corvane
