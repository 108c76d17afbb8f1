/*
 * Loads the real content tables and checks the rules their rows must keep, so a wrong edit to the
 * data fails here. The first two tests read single tables through the file loader. The others call
 * LoadCatalogueTables, which registers all three tables as assets, and then fetch them by path as
 * other code would. An empty log is part of the result wherever loading should succeed.
 */
#include "engine/content/resources.h"
#include "framework/tables/table_file_loader.h"
#include "game/profile/catalogue_tables.h"
#include "game/profile/player_tank_color_config.h"
#include "game/profile/player_tank_config.h"
#include "game/profile/player_tank_decal_config.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Corvane::ECurrencyType;

// The tables shipped in the repository's content folder.
class CatalogueContentTest : public testing_support::WorldFixture {
protected:
    Mosskit::TableFileLoader loader{CORVANE_CONTENT_DIR};
};

TEST_F(CatalogueContentTest, TankTableRisesModelByModelAndPromotesInBothCurrencies) {
    Corvane::PlayerTankConfig tanks;
    ASSERT_TRUE(loader.Load(tanks, Corvane::PlayerTankConfig::kTableFile));

    const auto& rows = tanks.Datas();
    ASSERT_GE(rows.size(), 5u);
    std::set<ECurrencyType> promoteCurrencies;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Failures inside the loop are reported with the tank's display name.
        SCOPED_TRACE(rows[i].displayName);
        EXPECT_FALSE(rows[i].displayName.empty());
        EXPECT_FALSE(rows[i].resourcePath.empty());
        EXPECT_FALSE(rows[i].visualPath.empty());
        EXPECT_GT(rows[i].previewScale, 0.0f);
        // The icon path is derived from the icon name during import and is not a separate column
        // to keep in step.
        EXPECT_EQ(rows[i].icon, "Icons/" + rows[i].iconName);
        // Row 0 has no row before it to compare with, and its promote price is left unchecked.
        if (i == 0) continue;
        EXPECT_GT(rows[i].hp, rows[i - 1].hp);
        EXPECT_GT(rows[i].attack, rows[i - 1].attack);
        EXPECT_GT(rows[i].price, rows[i - 1].price);
        EXPECT_GT(rows[i].promotePrice.amount, 0);
        // The set drops repeats, so the comparison after the loop holds only if both currencies
        // occur and no other does.
        promoteCurrencies.insert(rows[i].promotePrice.currencyType);
    }
    EXPECT_EQ(promoteCurrencies, (std::set<ECurrencyType>{ECurrencyType::Money, ECurrencyType::Gem}));
    EXPECT_EQ(rows[0].displayName, "Scout");
    // 12.5 has an exact float value, so plain equality is enough.
    EXPECT_EQ(rows[1].attack, 12.5f);
    // Step 0 is an ordinary step and costs a tenth of the row's price, here 199 in whole units.
    EXPECT_EQ(rows[1].GetUpgradePrice(0).amount, 199);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(CatalogueContentTest, PaintAndDecalTablesHaveAFreeDefaultAndSixMore) {
    Corvane::PlayerTankColorConfig paints;
    Corvane::PlayerTankDecalConfig decals;
    ASSERT_TRUE(loader.Load(paints, Corvane::PlayerTankColorConfig::kTableFile));
    ASSERT_TRUE(loader.Load(decals, Corvane::PlayerTankDecalConfig::kTableFile));

    // Seven rows are the default at index 0 plus six more. Index 0 is also the one a fresh profile
    // owns and has equipped.
    ASSERT_GE(paints.Datas().size(), 7u);
    ASSERT_GE(decals.Datas().size(), 7u);
    EXPECT_EQ(paints.Datas()[0].material, "Materials/Paint_Default");
    EXPECT_EQ(decals.Datas()[0].material, "Materials/Decal_Default");
    for (const auto& row : paints.Datas()) {
        EXPECT_EQ(row.material, "Materials/" + row.materialName);
        EXPECT_EQ(row.icon, "Icons/" + row.iconName);
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // the prefix.
        EXPECT_EQ(row.materialName.rfind("Paint_", 0), 0u) << row.materialName;
    }
    for (const auto& row : decals.Datas()) {
        EXPECT_EQ(row.material, "Materials/" + row.materialName);
        EXPECT_EQ(row.icon, "Icons/" + row.iconName);
        EXPECT_EQ(row.materialName.rfind("Decal_", 0), 0u) << row.materialName;
    }
    EXPECT_TRUE(log().Entries().empty());
}

}  // namespace

namespace {

TEST_F(CatalogueContentTest, StartUpRegistersTheThreeTablesAsAssets) {
    ASSERT_TRUE(Corvane::LoadCatalogueTables(CORVANE_CONTENT_DIR));
    auto tanks = engine::Resources::Load<Corvane::PlayerTankConfig>(Corvane::kPlayerTankConfigPath);
    auto colors = engine::Resources::Load<Corvane::PlayerTankColorConfig>(Corvane::kPlayerTankColorConfigPath);
    auto decals = engine::Resources::Load<Corvane::PlayerTankDecalConfig>(Corvane::kPlayerTankDecalConfigPath);
    ASSERT_TRUE(tanks && colors && decals);
    EXPECT_GE(tanks->Datas().size(), 5u);
    EXPECT_GE(colors->Datas().size(), 6u);
}

TEST_F(CatalogueContentTest, MissingContentFolderRegistersEmptyTablesAndSaysSo) {
    // The call reports failure but still registers the tables, so a later load by path gets an
    // empty table and not a null pointer.
    EXPECT_FALSE(Corvane::LoadCatalogueTables("/nonexistent/content"));
    auto tanks = engine::Resources::Load<Corvane::PlayerTankConfig>(Corvane::kPlayerTankConfigPath);
    ASSERT_TRUE(tanks);
    EXPECT_TRUE(tanks->Datas().empty());
    EXPECT_FALSE(tanks->GetPlayerTankDataByIndex(0).has_value());
    // The lookup of row 0 above logs an error of its own, which counts toward this minimum.
    EXPECT_EQ(log().Messages(engine::LogLevel::Error).size() >= 3, true);
}

}  // namespace
