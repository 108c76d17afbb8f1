/*
 * Checks the static formulas of GameInfo that turn a level index into a reward and an enemy scale,
 * each against a table of worked values. The plain tests need no world; the negative-index test
 * uses the world fixture because it also reads the log.
 */
#include "game/level/game_info.h"

#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Corvane::GameInfo;

class GameInfoLogTest : public testing_support::WorldFixture {};

constexpr int32_t kMaxReward = std::numeric_limits<int32_t>::max();

TEST(GameInfoRewardTest, PaysTheTableRows) {
    struct Case {
        int32_t levelIndex;
        int32_t reward;
        const char* why;
    };
    // Through index 49 the reward is 600 * (index + 1), so index 48 gives 600 * 49 = 29400. From
    // there each level multiplies it by 1.1: index 53 is 30000 * 1.1^4 = 43923.
    const Case cases[] = {
        {0, 600, "first level"},
        {48, 29400, "last linear row"},
        {49, 30000, "growth starts from 30000"},
        {50, 33000, "one float step"},
        {53, 43923, "float steps stay exact so far"},
        {59, 77812, "rounded down"},
        {60, 85594, "85593.5078125 rounds up"},
        {94, 2186716, "2186716.5 goes to the even neighbour"},
        {166, 2089615616, "last level inside the integer range"},
        {167, kMaxReward, "2298577152 saturates"},
        {168, kMaxReward, "stays saturated"},
        {100000, kMaxReward, "far beyond"},
        {kMaxReward, kMaxReward, "largest index: no overflow of i + 1, no endless loop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(GameInfo::GetReward(c.levelIndex), c.reward) << "level index " << c.levelIndex;
    }
}

TEST(GameInfoScaleTest, StepsByFiveThenByTen) {
    struct Case {
        int32_t levelIndex;
        float scale;
    };
    // The scale gains 0.5 at 5 and at 10, then 0.5 for each further ten: index 1009 is 99 full
    // tens past 10, so 2 + 99 * 0.5 = 51.5.
    const Case cases[] = {
        {0, 1.0f}, {4, 1.0f}, {5, 1.5f}, {9, 1.5f}, {10, 2.0f}, {19, 2.0f}, {20, 2.5f}, {39, 3.0f}, {1009, 51.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelIndex);
        EXPECT_EQ(GameInfo::GetEnemyLevelScale(c.levelIndex), c.scale);  // exact: halves are float-exact
    }
}

TEST(GameInfoRatioTest, DamageRatioIsAlwaysOne) { EXPECT_EQ(GameInfo::GetDamageRatio(nullptr, nullptr), 1.0f); }

TEST_F(GameInfoLogTest, NegativeLevelIndexIsLoggedWithNeutralResults) {
    // Different indices tie each log line to its own call.
    EXPECT_EQ(GameInfo::GetReward(-1), 0);
    EXPECT_EQ(GameInfo::GetEnemyLevelScale(-7), 1.0f);
    EXPECT_TRUE(log().Contains("Invalid level index -1"));
    EXPECT_TRUE(log().Contains("Invalid level index -7"));
}

}  // namespace
