/*
 * Checks the paint and decal tables with rows made in the test. Import derives each row's asset
 * paths from its names, and a lookup returns an optional row that is empty, with a logged error,
 * when the index is outside the table.
 */
#include "game/profile/player_tank_color_config.h"
#include "game/profile/player_tank_decal_config.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::DecalConfigData;
using Corvane::PlayerTankColorConfig;
using Corvane::PlayerTankColorData;
using Corvane::PlayerTankDecalConfig;

using PaintDecalConfigTest = testing_support::WorldFixture;

TEST_F(PaintDecalConfigTest, RowsGetTheirAssetPathsAndLookupsOutsideTheTableGiveNone) {
    PlayerTankColorConfig paints;
    PlayerTankDecalConfig decals;
    // The second row has different material and icon names, so a path built from the wrong one
    // would show.
    paints.OnSyncedRuntime({PlayerTankColorData{"Paint_Default", "Paint_Default", "", ""},
                            PlayerTankColorData{"Paint_Desert", "Paint_Desert_Card", "", ""}});
    decals.OnSyncedRuntime({DecalConfigData{"Decal_Skull", "Decal_Skull", "", ""}});

    ASSERT_TRUE(paints.GetDataByIndex(1).has_value());
    EXPECT_EQ(paints.GetDataByIndex(1)->material, "Materials/Paint_Desert");
    EXPECT_EQ(paints.GetDataByIndex(1)->icon, "Icons/Paint_Desert_Card");
    ASSERT_TRUE(decals.GetDataByIndex(0).has_value());
    EXPECT_EQ(decals.GetDataByIndex(0)->material, "Materials/Decal_Skull");
    EXPECT_TRUE(log().Entries().empty());

    // Two paints make 2 the first index past the end, while the single decal makes it 1.
    EXPECT_EQ(paints.GetDataByIndex(2), std::nullopt);
    EXPECT_EQ(paints.GetDataByIndex(-1), std::nullopt);
    EXPECT_EQ(decals.GetDataByIndex(1), std::nullopt);
    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"index out of range: 2", "index out of range: -1", "index out of range: 1"}));
}

}  // namespace
