/*
 * Turns the tank spreadsheet's rows into usable data and answers price and row lookups on them. A
 * sync checks each row, parses its promotion price and fills its icon path, and only then passes
 * the rows to the base class. The parser is strict and rejects bad text, while the public currency
 * conversion falls back to Money.
 */
#include "game/profile/player_tank_config.h"

#include "framework/core/enum_helper.h"
#include "framework/core/logger.h"
#include "game/profile/catalogue_asset_paths.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <utility>

namespace Corvane {
namespace {

// Progress counts from 0, so 9 is the tenth and last step toward a model.
constexpr int32_t kPromoteStep = 9;

// Unknown names give none without logging, which leaves the reaction to the caller: the price
// parser rejects the text, ConvertStringToCurrencyType logs and uses Money.
std::optional<ECurrencyType> FindCurrencyType(std::string_view name) {
    const auto names = Mosskit::EnumHelper::ConvertToDictionaryKeyString<ECurrencyType>();
    const int32_t* value = names.Find(std::string(name));
    if (value == nullptr) return std::nullopt;
    return static_cast<ECurrencyType>(*value);
}

std::optional<PriceData> ParsePromotePrice(std::string_view text) {
    // The first colon splits the text: "Gem:30" gives "Gem" and "30". A second colon falls into
    // the amount and fails the check below.
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::optional<ECurrencyType> currency = FindCurrencyType(text.substr(0, colon));
    const std::string_view amountText = text.substr(colon + 1);
    int32_t amount = 0;
    const auto [end, error] = std::from_chars(amountText.data(), amountText.data() + amountText.size(), amount);
    // from_chars stops at the first character that is not part of the number, so `end` must reach
    // the end of the text: "2500x" is rejected. It also takes no leading space or plus sign, and
    // reports a number too large for int32_t as an error.
    if (!currency || amountText.empty() || error != std::errc{} || end != amountText.data() + amountText.size() ||
        amount < 0) {
        return std::nullopt;
    }
    return PriceData{*currency, amount};
}

}  // namespace

PriceData PlayerTankData::GetUpgradePrice(int32_t upgradeProgress) const {
    if (upgradeProgress == kPromoteStep) return promotePrice;
    // Integer division drops the remainder: a price of 1259 gives steps of 125.
    return PriceData{ECurrencyType::Money, price / 10};
}

std::optional<PlayerTankData> PlayerTankConfig::GetPlayerTankDataByIndex(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _datas.size()) {
        Mosskit::Logger::LogError(fmt::format("index out of range: {0}", index));
        return std::nullopt;
    }
    return _datas[static_cast<size_t>(index)];
}

ECurrencyType PlayerTankConfig::ConvertStringToCurrencyType(std::string_view str) {
    if (const std::optional<ECurrencyType> currency = FindCurrencyType(str)) return *currency;
    Mosskit::Logger::LogError(fmt::format("error {0}", str));
    return ECurrencyType::Money;
}

void PlayerTankConfig::OnSyncedRuntime(std::vector<PlayerTankData> googleSheetData) {
    for (size_t i = 0; i < googleSheetData.size(); ++i) {
        PlayerTankData& row = googleSheetData[i];
        // A wrong price would sell a model for nothing or pay the player for buying it.
        if (row.price < 0)
            throw std::invalid_argument(fmt::format("Tank row {0} has a negative price: {1}", i, row.price));
        // A row without the text keeps the promotePrice it arrived with.
        if (!row.promotePriceStr.empty()) {
            const std::optional<PriceData> promotePrice = ParsePromotePrice(row.promotePriceStr);
            if (!promotePrice) {
                // Thrown before the base call below, so one bad row rejects the whole sync and the
                // old table stays.
                throw std::invalid_argument(
                    fmt::format("Tank row {0} has an invalid promote price: {1}", i, row.promotePriceStr));
            }
            row.promotePrice = *promotePrice;
        }
        ResolveCatalogueAssetPath(row.icon, kCatalogueIconFolder, row.iconName);
    }
    // Only rows that all passed get here; the move leaves googleSheetData unusable afterwards.
    GoogleSheetConfigSO::OnSyncedRuntime(std::move(googleSheetData));
}

}  // namespace Corvane
