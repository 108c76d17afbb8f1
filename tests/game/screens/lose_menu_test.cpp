/*
 * Opens the lose menu over a spawned game manager and checks its consolation amount, its
 * six-second clock and its two ways out. The kill counts are set before each opening, because the
 * amount is computed then; the tests step frames or click and read back widgets, profile, game
 * state and load counter. Continue plays a rewarded video and returns to the battle without
 * paying, while retry shows an interstitial, pays the consolation and reloads the level.
 */
#include "game/screens/lose_menu.h"

#include "engine/content/resources.h"
#include "engine/core/time.h"
#include "engine/sdk/simulated_mediation_network.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/rect_transform_extension.h"
#include "game/level/game_manager.h"
#include "tests/game/screens/end_menu_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The lose menu over a level whose run holds 16 enemies, none left alive unless a test says so.
class LoseMenuTest : public end_menu_testing::EndMenuFixture {
protected:
    LoseMenuTest() {
        engine::Resources::RegisterTemplate<engine::RectTransform>("UI/MainMenu", [](engine::GameObject& view,
                                                                                     const nlohmann::json&) {
            Mosskit::RectTransformExtension::StretchFullParent(*static_cast<engine::RectTransform*>(view.transform()));
            view.AddComponent<Mosskit::BaseUIView>()->_uiLayer = Mosskit::EUILayer::Menu;
        });
        profile->SetTutorialState(Corvane::ETutorialState::Complete);
        game = Spawn<Corvane::GameManager>("GameManager");
        Kill(16, 16);
    }

    // Stores kills as the enemies missing from the total, so Kill(4, 5) leaves one alive. kills
    // must not exceed total, or the remaining count goes negative.
    void Kill(int32_t kills, int32_t total) {
        game->SetEnemyTotalCount(total);
        game->SetEnemyRemainCount(total - kills);
    }
    void Open() { ASSERT_NE(ui->Open<Corvane::LoseMenu>("LoseMenu"), nullptr); }
    std::string Clock() { return Text("LoseMenu/Clock/ClockText"); }
    // Returns -1 when the widget is missing, a value outside 0 to 1, so a lost path cannot pass
    // for an emptied clock.
    float Fill() {
        engine::GameObject* fill = Driver().Find("LoseMenu/Clock/ClockFill");
        return fill != nullptr ? fill->GetComponent<engine::Image>()->FillAmount() : -1.0f;
    }
    bool RetryShown() {
        engine::GameObject* retry = Driver().Find("LoseMenu/RetryButton");
        return retry != nullptr && retry->ActiveInHierarchy();
    }

    Corvane::GameManager* game = nullptr;
};

// Level 0 pays 600, divided by the kills: 600 / 16 = 37.5 shows 38, which rules out truncation,
// and 600 / 48 = 12.5 shows 12, where rounding half up would give 13. The last row covers a
// divisor of zero.
TEST_F(LoseMenuTest, TheConsolationIsTheLevelRewardOverTheKillsRoundedHalfToEven) {
    struct Case {
        int32_t levelIndex, kills, total;
        const char* amount;
        const char* why;
    } cases[] = {
        {0, 1, 5, "600", "one kill pays the whole reward"},
        {0, 2, 5, "300", "two kills pay half"},
        {0, 16, 16, "38", "37.5 rounds to the even 38"},
        {0, 48, 50, "12", "12.5 rounds to the even 12"},
        {3, 4, 5, "600", "the reward of the level lost, 2400, over four"},
        {0, 0, 5, "0", "no kills pay nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        profile->SetLevelIndex(c.levelIndex);
        Kill(c.kills, c.total);
        Open();  // reused from the cache: each open computes afresh
        EXPECT_EQ(Text("LoseMenu/RewardAmount"), c.amount);
        ui->Close("LoseMenu");
    }
}

TEST_F(LoseMenuTest, TheClockCountsDownFromSixShowsRetryFromThreeAndStopsAtZero) {
    Open();
    Step();
    EXPECT_EQ(Clock(), "6");
    EXPECT_FALSE(RetryShown());

    // One frame already ran in Step(), so it is taken off to land on 3.2 s. The text rounds up,
    // 3.2 to 4 and 2.8 to 3, while the fill keeps the plain fraction.
    StepSeconds(2.8f - kFrame);  // 3.2 s left
    EXPECT_EQ(Clock(), "4");
    EXPECT_FALSE(RetryShown());
    StepSeconds(0.4f);  // 2.8 s left
    EXPECT_EQ(Clock(), "3");
    EXPECT_TRUE(RetryShown());
    EXPECT_NEAR(Fill(), 2.8f / 6.0f, 1e-4f);  // float sums of 1/60 s frames

    StepSeconds(2.8f);
    EXPECT_EQ(Clock(), "0");
    EXPECT_EQ(Fill(), 0.0f);
    StepSeconds(2.0f);
    EXPECT_EQ(Clock(), "0");
    EXPECT_TRUE(IsShown("LoseMenu"));
}

TEST_F(LoseMenuTest, AFrameLongerThanTheTimeLeftEndsTheClockAtZeroNotBelow) {
    Open();
    engine::Time::SetTimeScale(30.0f);

    // Ten seconds against six would leave minus four without a clamp. The same frame also jumps
    // over the three-second mark, and retry still has to appear.
    Step(1, 1.0f / 3.0f);  // ten seconds of game time in one frame

    EXPECT_EQ(Clock(), "0");
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_TRUE(RetryShown());
}

TEST_F(LoseMenuTest, ContinueWithAVideoRevivesTheTankAndClosesTheMenu) {
    StartWithAds();
    Kill(4, 5);
    Open();

    Click("LoseMenu/ContinueButton");
    ASSERT_TRUE(StepVirtualUntil([this] { return !IsShown("LoseMenu"); }, 30.0));

    EXPECT_EQ(game->GameState(), Corvane::EGameState::Battle);
    EXPECT_TRUE(IsShown("MainMenu"));
    EXPECT_EQ(profile->Currency(), 0);
    EXPECT_EQ(levelLoads, 0);
}

TEST_F(LoseMenuTest, AFailedReviveVideoResumesTheCountdownWhereItStopped) {
    engine::MediationScript script = mediation.Script();
    script.rewardedVideoShow = engine::AdShowScript::RewardedVideoClosedWithoutReward();
    mediation.SetScript(script);
    StartWithAds();
    Open();
    StepSeconds(1.5f);
    ASSERT_EQ(Clock(), "5");

    Click("LoseMenu/ContinueButton");
    ASSERT_TRUE(StepVirtualUntil([this] { return IsShown("DialogPopup"); }, 30.0));
    EXPECT_EQ(Clock(), "5");  // paused through the video
    Click("DialogPopup/Button");
    // 4.5 s were left at the pause, so one more second gives 3.5, shown as 4. A clock restarted at
    // six would still have about 5 left.
    StepSeconds(1.0f);

    EXPECT_EQ(Clock(), "4");
    EXPECT_TRUE(IsShown("LoseMenu"));
    EXPECT_EQ(game->GameState(), Corvane::EGameState::Neutral);
}

TEST_F(LoseMenuTest, RetryPaysTheConsolationIntoBothMoneysAndReloadsTheSameLevel) {
    StartWithAds();
    Open();
    ASSERT_TRUE(StepUntil([this] { return RetryShown(); }));

    Click("LoseMenu/RetryButton");
    WaitForTheNextLevel();

    EXPECT_EQ(mediation.Calls("ShowInterstitial").size(), 1u);
    EXPECT_EQ(profile->Currency(), 38);
    EXPECT_EQ(profile->DisplayCurrency(), 38);
    EXPECT_EQ(profile->LevelIndex(), 0);
    EXPECT_EQ(levelLoads, 1);
    EXPECT_FALSE(IsShown("LoseMenu"));
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(LoseMenuTest, ASecondRetryWhileTheInterstitialIsShowingIsIgnored) {
    StartWithAds();
    Open();
    ASSERT_TRUE(StepUntil([this] { return RetryShown(); }));

    // The slow ad keeps the first retry pending, so the second click lands in the middle of it.
    // Handling that click too would pay 76 and load twice.
    QueueASlowInterstitial();
    Click("LoseMenu/RetryButton");
    Step();
    Click("LoseMenu/RetryButton");
    WaitForTheNextLevel();

    EXPECT_EQ(mediation.Calls("ShowInterstitial").size(), 1u);
    EXPECT_EQ(profile->Currency(), 38);
    EXPECT_EQ(profile->DisplayCurrency(), 38);
    EXPECT_EQ(levelLoads, 1);
    // No such message means the second click was stopped before it asked for a load, not turned
    // away by the loader.
    EXPECT_EQ(log().CountContaining("LoadLevel ignored"), 0);
}

TEST_F(LoseMenuTest, ReopeningOnALaterLevelStartsTheClockAgainAtSix) {
    Open();
    // Leaves about two seconds with retry already visible, a state the cached menu must not carry
    // into the next opening.
    StepSeconds(4.0f);
    ui->Close("LoseMenu");
    profile->SetLevelIndex(1);
    Kill(2, 3);

    Open();
    Step();

    EXPECT_EQ(Clock(), "6");
    EXPECT_FALSE(RetryShown());
    EXPECT_EQ(Text("LoseMenu/RewardAmount"), "600");
}

}  // namespace
