/*
 * Checks the rules for buying upgrade steps. NextStepPrice only reads: it turns an upgrade level
 * and a progress into a price, or into nothing when no model is left to unlock. ApplyUpgradeStep
 * changes the profile by one step and takes no payment in these tests. Ten steps make a level, and
 * the tenth also unlocks and equips the next model.
 */
#include "game/profile/tank_economy.h"

#include "game/profile/player_tank_config.h"
#include "game/profile/user_data.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::ECurrencyType;
using Corvane::ETutorialState;
using Corvane::PlayerTankConfig;
using Corvane::PlayerTankData;
using Corvane::TankEconomy;
using Corvane::UserData;

class TankEconomyTest : public testing_support::WorldFixture {
protected:
    TankEconomyTest() {
        // Row 0 keeps its default values because the cases below start at level 1.
        std::vector<PlayerTankData> rows(3);
        rows[1].price = 1999;
        rows[1].promotePriceStr = "Gem:30";
        rows[2].price = 5000;
        rows[2].promotePriceStr = "Money:7000";
        tanks.OnSyncedRuntime(rows);
        profile = Spawn<UserData>("UserData");
        profile->SetData("");
    }

    PlayerTankConfig tanks;
    UserData* profile = nullptr;
};

TEST_F(TankEconomyTest, NextStepIsPricedByTheRowBeingWorkedToward) {
    struct Case {
        int level;
        int progress;
        std::optional<ECurrencyType> currency;  // none: no step offered
        int amount;
    };
    // The level is the index of the row being worked toward. At level 2, step 3 costs 5000 / 10 =
    // 500 and step 9 costs the promote price of 7000. Level 3 equals the row count, so nothing is
    // offered.
    const Case cases[] = {
        {1, 0, ECurrencyType::Money, 199}, {1, 9, ECurrencyType::Gem, 30},
        {2, 3, ECurrencyType::Money, 500}, {2, 9, ECurrencyType::Money, 7000},
        {3, 0, std::nullopt, 0},  // every model unlocked
        {4, 9, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.level << " p " << c.progress);
        const auto price = TankEconomy::NextStepPrice(tanks, c.level, c.progress);

        ASSERT_EQ(price.has_value(), c.currency.has_value());
        if (price) {
            EXPECT_EQ(price->currencyType, *c.currency);
            EXPECT_EQ(price->amount, c.amount);
        }
    }
    // Running out of models is a normal state and must not be logged as a bad index.
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(TankEconomyTest, NegativeLevelIsNoRow) {
    // Unlike a level past the end, a negative level does reach the table lookup, which logs it.
    EXPECT_EQ(TankEconomy::NextStepPrice(tanks, -1, 0).has_value(), false);
    EXPECT_EQ(log().Messages(engine::LogLevel::Error), std::vector<std::string>{"index out of range: -1"});
}

TEST_F(TankEconomyTest, TenthStepUnlocksAndEquipsTheModel) {
    // Progress 9 means nine steps are done, so the next one completes the level.
    profile->SetUpgradeProgress(9);
    profile->SetTutorialState(ETutorialState::Upgrade);
    std::vector<std::string> events;
    UserData::OnTutorialChanged.Add([&](ETutorialState s) { events.push_back("tutorial " + engine::EnumName(s)); });
    UserData::OnUpgradeProgressChanged.Add([&](int p) { events.push_back("progress " + std::to_string(p)); });
    UserData::OnUpgradeLevelChanged.Add([&](int l) { events.push_back("level " + std::to_string(l)); });
    UserData::OnTankIndexChanged.Add([&](int t) { events.push_back("tank " + std::to_string(t)); });

    TankEconomy::ApplyUpgradeStep(*profile);

    EXPECT_EQ(profile->UpgradeProgress(), 0);
    EXPECT_EQ(profile->UpgradeLevel(), 2);
    EXPECT_EQ(profile->TankIndex(), 1);
    EXPECT_EQ(profile->TutorialState(), ETutorialState::Complete);
    // The order matters to listeners: progress is announced as 10 before it falls back to 0, and
    // the level rises before the tank changes. The equipped index is the new level minus one, so
    // level 2 equips tank 1.
    EXPECT_EQ(events,
              (std::vector<std::string>{"tutorial Complete", "progress 10", "progress 0", "level 2", "tank 1"}));
}

TEST_F(TankEconomyTest, OrdinaryStepOnlyAdvancesTheProgress) {
    struct Case {
        ETutorialState before;
        ETutorialState after;
    };
    // Only the Upgrade stage is completed by a step; earlier stages stay where they are, and
    // Complete does not change.
    const Case cases[] = {
        {ETutorialState::Shoot, ETutorialState::Shoot},
        {ETutorialState::OpenShop, ETutorialState::OpenShop},
        {ETutorialState::Upgrade, ETutorialState::Complete},
        {ETutorialState::Complete, ETutorialState::Complete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.before));
        // Each case starts from a fresh record, or the progress of the previous case would add up.
        profile->SetData("");
        profile->SetTutorialState(c.before);

        TankEconomy::ApplyUpgradeStep(*profile);

        EXPECT_EQ(profile->UpgradeProgress(), 1);
        EXPECT_EQ(profile->UpgradeLevel(), 1);
        EXPECT_EQ(profile->TankIndex(), 0);
        EXPECT_EQ(profile->TutorialState(), c.after);
    }
}

}  // namespace
