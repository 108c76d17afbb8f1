/*
 * Checks the tank table's import, price rules and lookups. OnSyncedRuntime parses each row's
 * promote text into a currency and an amount and builds the icon path. GetUpgradePrice then
 * chooses between a share of the row's price and that parsed amount. A bad import throws, while a
 * bad lookup only logs and returns no row.
 */
#include "game/profile/player_tank_config.h"

#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using Corvane::ECurrencyType;
using Corvane::PlayerTankConfig;
using Corvane::PlayerTankData;
using Corvane::PriceData;

PlayerTankData Tank(int32_t price, std::string promotePriceStr) {
    PlayerTankData row;
    row.price = price;
    row.promotePriceStr = std::move(promotePriceStr);
    return row;
}

class PlayerTankConfigTest : public testing_support::WorldFixture {
protected:
    // Row 0 shows that an empty promote text is accepted; it reads as 0 in Money.
    PlayerTankConfigTest() { tanks.OnSyncedRuntime({Tank(0, ""), Tank(1999, "Gem:30"), Tank(4000, "Money:2500")}); }

    PlayerTankConfig tanks;
};

TEST_F(PlayerTankConfigTest, OrdinaryStepsCostATenthInMoneyAndTheTenthCostsThePromotePrice) {
    struct Case {
        int row;
        int progress;
        ECurrencyType currency;
        int amount;
    };
    // Steps 0 to 8 cost a tenth of the price with the fraction dropped: 1999 gives 199 and 4000
    // gives 400. Step 9 takes the promote price, so row 1 changes to 30 Gem and row 2 to 2500
    // Money.
    const Case cases[] = {
        {1, 0, ECurrencyType::Money, 199}, {1, 8, ECurrencyType::Money, 199},  {1, 9, ECurrencyType::Gem, 30},
        {2, 0, ECurrencyType::Money, 400}, {2, 9, ECurrencyType::Money, 2500}, {0, 9, ECurrencyType::Money, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " step " << c.progress);
        const PriceData price = tanks.Datas()[static_cast<size_t>(c.row)].GetUpgradePrice(c.progress);
        EXPECT_EQ(price.currencyType, c.currency);
        EXPECT_EQ(price.amount, c.amount);
    }
}

// A price is a value of its own: a caller cannot change the table through it.
static_assert(std::is_same_v<decltype(std::declval<const PlayerTankData&>().GetUpgradePrice(9)), PriceData>);

TEST_F(PlayerTankConfigTest, LookupOutsideTheTableLogsAndGivesNoRow) {
    for (int index : {-1, 3, 1000}) {
        SCOPED_TRACE(index);
        // Clearing the log on each pass lets the check below demand exactly one message.
        log().Clear();

        EXPECT_EQ(tanks.GetPlayerTankDataByIndex(index), std::nullopt);
        EXPECT_EQ(log().Messages(engine::LogLevel::Error),
                  std::vector<std::string>{"index out of range: " + std::to_string(index)});
    }
    ASSERT_TRUE(tanks.GetPlayerTankDataByIndex(2).has_value());
    EXPECT_EQ(tanks.GetPlayerTankDataByIndex(2)->price, 4000);
}

TEST_F(PlayerTankConfigTest, CurrencyNamesAreExact) {
    EXPECT_EQ(PlayerTankConfig::ConvertStringToCurrencyType("Money"), ECurrencyType::Money);
    EXPECT_EQ(PlayerTankConfig::ConvertStringToCurrencyType("Gem"), ECurrencyType::Gem);
    EXPECT_TRUE(log().Entries().empty());

    // The match is case-sensitive. An unknown name logs an error and falls back to Money, whereas
    // an import refuses a row with such a name.
    EXPECT_EQ(PlayerTankConfig::ConvertStringToCurrencyType("gem"), ECurrencyType::Money);
    EXPECT_EQ(PlayerTankConfig::ConvertStringToCurrencyType(""), ECurrencyType::Money);
    EXPECT_EQ(log().Messages(engine::LogLevel::Error), (std::vector<std::string>{"error gem", "error "}));
}

TEST_F(PlayerTankConfigTest, ImportCompletesThePromotePriceAndTheIcon) {
    PlayerTankData row = Tank(100, "Gem:45");
    row.iconName = "Tank_Scout";
    tanks.OnSyncedRuntime({row});

    ASSERT_EQ(tanks.Datas().size(), 1u);
    EXPECT_EQ(tanks.Datas()[0].promotePrice.currencyType, ECurrencyType::Gem);
    EXPECT_EQ(tanks.Datas()[0].promotePrice.amount, 45);
    EXPECT_EQ(tanks.Datas()[0].icon, "Icons/Tank_Scout");
}

TEST_F(PlayerTankConfigTest, ImportRefusesAWrongPriceAndKeepsTheTable) {
    struct Case {
        PlayerTankData row;
        std::string error;
    };
    // The amount must be plain digits, with no sign or space, and must fit in 32 bits: 99999999999
    // is above 2147483647. The error names the row counting from 0 and repeats the rejected text.
    const Case cases[] = {
        {Tank(100, "Gems:30"), "Tank row 0 has an invalid promote price: Gems:30"},
        {Tank(100, "gem:30"), "Tank row 0 has an invalid promote price: gem:30"},
        {Tank(100, "Gem:"), "Tank row 0 has an invalid promote price: Gem:"},
        {Tank(100, "Gem:-5"), "Tank row 0 has an invalid promote price: Gem:-5"},
        {Tank(100, "Gem: 5"), "Tank row 0 has an invalid promote price: Gem: 5"},
        {Tank(100, "30"), "Tank row 0 has an invalid promote price: 30"},
        {Tank(100, "Money:99999999999"), "Tank row 0 has an invalid promote price: Money:99999999999"},
        {Tank(-1, ""), "Tank row 0 has a negative price: -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        try {
            tanks.OnSyncedRuntime({c.row});
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), c.error);
        }
        // The refused import carried one row, so a size of 3 shows that the fixture's table was
        // not replaced.
        EXPECT_EQ(tanks.Datas().size(), 3u);
    }
}

}  // namespace
