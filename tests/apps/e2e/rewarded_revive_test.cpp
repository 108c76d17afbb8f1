// A revive bought with a rewarded video on the lose menu, with the backend confirming the reward
// through the SDK's polls, while the autopilot plays the first level.
#include "engine/ui/ui_driver.h"
#include "game/level/game_manager.h"
#include "game/player/player_tank.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "tests/apps/e2e/app_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Corvane::EGameState;
using Corvane::PlayerTank;

constexpr const char* kLevel = "Level01";

class RewardedReviveTest : public e2e_testing::AppFixture {
protected:
    // Lets the autopilot raise the tank out of cover, where hits count, and deals it a fatal one.
    void LoseTheTank() {
        ASSERT_TRUE(StepUntil([&] { return InLevel(kLevel, EGameState::Battle); }, 30.0));
        ASSERT_TRUE(StepUntil(
            [&] {
                const PlayerTank* tank = PlayerTank::I();
                return tank != nullptr && tank->State() == PlayerTank::EState::Attack;
            },
            20.0));
        PlayerTank::I()->TakeHit(PlayerTank::I()->CurHealth(), nullptr);
        ASSERT_TRUE(StepUntil([&] { return IsShown("LoseMenu"); }, 5.0));
    }
};

TEST_F(RewardedReviveTest, TheLoseMenusVideoRevivesTheTankOnceTheBackendConfirmsTheReward) {
    server.SetConfirmAtPoll(2);
    Start();
    ASSERT_TRUE(StepUntil([] { return Orvex::SDK::OrvexSupport::IsRewardedVideoAvailable(); }, 30.0));
    LoseTheTank();

    engine::UiDriver driver(world());
    const engine::UiActionResult tap = driver.Click("LoseMenu/ContinueButton");
    ASSERT_TRUE(tap.ok) << tap.text;
    ASSERT_TRUE(StepUntil([&] { return !IsShown("LoseMenu"); }, 30.0));

    EXPECT_TRUE(InLevel(kLevel, EGameState::Battle));
    EXPECT_EQ(PlayerTank::I()->CurHealth(), PlayerTank::I()->MaxHealth());
    EXPECT_EQ(log.Count("ShowReward success!"), 1);
    EXPECT_FALSE(IsShown("LoadingCircleMenu"));
    const auto reports = SentTo("PUT", "/api/v1/user/type-ads");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(reports[0].body).value("typeAds", -1), 0);
    // Unconfirmed at the first poll, confirmed at the second, 5 s later; then the record reloads.
    const auto polls = SentTo("GET", "/api/v1/user/reward");
    ASSERT_EQ(polls.size(), 2u);
    EXPECT_NEAR(polls[1].time - polls[0].time, 5.0, 0.05);
    EXPECT_EQ(log.Count("không có phần thưởng, đang thử lại"), 1);
    EXPECT_FALSE(SentTo("GET", "/api/v1/user/info").empty());
    EXPECT_EQ(BackendRecord().lose, 1);

    // The revived tank plays on to the win.
    EXPECT_TRUE(StepUntil([&] { return InLevel(kLevel, EGameState::Win); }, 120.0));
}

TEST_F(RewardedReviveTest, AnUnconfirmedRewardLeavesTheTankDownAndTheLoseMenuOpen) {
    Start();  // the backend never confirms
    ASSERT_TRUE(StepUntil([] { return Orvex::SDK::OrvexSupport::IsRewardedVideoAvailable(); }, 30.0));
    LoseTheTank();

    engine::UiDriver driver(world());
    const engine::UiActionResult tap = driver.Click("LoseMenu/ContinueButton");
    ASSERT_TRUE(tap.ok) << tap.text;
    ASSERT_TRUE(StepUntil([&] { return log.Contains("ShowReward fail!"); }, 40.0));

    EXPECT_EQ(SentTo("GET", "/api/v1/user/reward").size(), 5u);
    EXPECT_TRUE(IsShown("LoseMenu"));
    EXPECT_TRUE(IsShown("DialogPopup"));  // "Failed to claim reward!"
    EXPECT_TRUE(InLevel(kLevel, EGameState::Lose));
}

}  // namespace
