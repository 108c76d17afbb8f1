#pragma once

#include "engine/content/json_record.h"
#include "framework/tables/google_sheet_config_so.h"
#include "game/profile/price_data.h"
#include "game/profile/user_data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

// One tank model, a row of the tank table; rows are in unlock order and row 0 is the model every
// player starts with.
struct PlayerTankData {
    int32_t hp = 0;               // maximum health
    float attack = 0.0f;          // damage of the plain shell
    int32_t price = 0;            // money; an ordinary upgrade step toward the model costs a tenth
    std::string promotePriceStr;  // the spreadsheet's promotion price, "Money:2500" or "Gem:30"
    PriceData promotePrice;       // the tenth step toward the model; filled from promotePriceStr
    std::string displayName;
    std::string resourcePath;  // the level template "PlayerTank/" + resourcePath
    std::string visualPath;    // the shop preview "PlayerTankVisual/" + visualPath
    float previewScale = 1.0f;
    std::string iconName;  // the spreadsheet's icon name
    std::string icon;      // resource path of the card icon, kCatalogueIconFolder + iconName

    // Step `upgradeProgress` (0-based) toward this model: the tenth (9) costs promotePrice, every
    // other one a tenth of `price` in money, truncated.
    PriceData GetUpgradePrice(int32_t upgradeProgress) const;
};
ENGINE_JSON_RECORD(PlayerTankData, hp, attack, price, promotePriceStr, promotePrice, displayName, resourcePath,
                   visualPath, previewScale, iconName, icon)

// The tank table asset, held by Resources for the app's lifetime.
class PlayerTankConfig final : public Mosskit::GoogleSheetConfigSO<PlayerTankData> {
public:
    static constexpr std::string_view kTableFile = "player_tanks.tsv";

    const std::vector<PlayerTankData>& Datas() const { return _datas; }

    // A copy of the row; none, with the error "index out of range: {0}", outside the table.
    std::optional<PlayerTankData> GetPlayerTankDataByIndex(int32_t index) const;

    // "Money" or "Gem", exactly; any other text logs "error " + text and gives Money.
    static ECurrencyType ConvertStringToCurrencyType(std::string_view str);

    // Completes the rows from their spreadsheet texts (promotePrice, icon) before they replace the
    // table. Throws std::invalid_argument, leaving the table as it was, for a promotion price that
    // is not "<currency>:<amount>" with a known currency and an amount of 0 or more, and for a
    // negative price.
    void OnSyncedRuntime(std::vector<PlayerTankData> googleSheetData) override;
};

}  // namespace Corvane
