/*
 * Follows the win menu from paying the reward to loading the next level. The reward enters the
 * saved money when the menu opens, while the shown money catches up during the count that follows
 * a button press. The tests therefore compare Currency and DisplayCurrency separately, and check
 * that neither repeated presses nor a failed video pay twice or load a second level.
 */
#include "game/screens/win_menu.h"

#include "engine/sdk/simulated_mediation_network.h"
#include "engine/ui/label.h"
#include "tests/game/screens/end_menu_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class WinMenuTest : public end_menu_testing::EndMenuFixture {
protected:
    // Opens the menu as the win sequence does, once the index has moved past the level just won.
    void OpenAfterWinning(int32_t levelIndex) {
        // The menu pays for the level before the current index: winning level 5 sets the index to
        // 6, and the reward shown is that of level 5.
        profile->SetLevelIndex(levelIndex + 1);
        ASSERT_NE(ui->Open<Corvane::WinMenu>("WinMenu"), nullptr);
    }
    // Steps until the next level is in, noting each new text of the reward label on the way.
    std::vector<std::string> CountedTexts() {
        std::vector<std::string> texts;
        EXPECT_TRUE(StepVirtualUntil(
            [&] {
                const std::string text = Text("WinMenu/RewardAmount");
                // Keeps a text only when it differs from the last one, so a label that stands
                // still for many frames gives one entry.
                if (IsShown("WinMenu") && (texts.empty() || texts.back() != text)) texts.push_back(text);
                // The load alone is not the end, since the fader still has to open up the new
                // level.
                return levelLoads > 0 && !IsShown("FaderMenu");
            },
            20.0));
        return texts;
    }
    size_t Shows(const char* call) { return mediation.Calls(call).size(); }
};

TEST_F(WinMenuTest, OpeningPaysTheLevelJustWonIntoTheSavedMoneyAndMovesTheTutorialToTheShop) {
    OpenAfterWinning(5);

    EXPECT_EQ(Text("WinMenu/RewardAmount"), "3600");
    EXPECT_EQ(profile->Currency(), 3600);
    // Still 0, because the shown money moves only once the player chooses a button.
    EXPECT_EQ(profile->DisplayCurrency(), 0);
    EXPECT_EQ(profile->TutorialState(), Corvane::ETutorialState::OpenShop);
}

TEST_F(WinMenuTest, NextCountsTheRewardIntoTheShownMoneyThenLoadsTheNextLevelAndCloses) {
    StartWithAds();
    OpenAfterWinning(5);

    Click("WinMenu/NextButton");
    const std::vector<std::string> texts = CountedTexts();

    EXPECT_EQ(Shows("ShowInterstitial"), 1u);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts.front(), "3600");
    // Half of 3600. The running count writes a thousands separator, unlike the text set at
    // opening.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1,800"), texts.end());  // halfway through the second
    EXPECT_EQ(texts.back(), "0");
    EXPECT_EQ(profile->Currency(), 3600);
    EXPECT_EQ(profile->DisplayCurrency(), 3600);
    EXPECT_EQ(levelLoads, 1);
    EXPECT_FALSE(IsShown("WinMenu"));
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(WinMenuTest, TheFirstLevelsRewardIsDoubledByAVideoAndCountedTwice) {
    StartWithAds();
    OpenAfterWinning(0);
    ASSERT_EQ(Text("WinMenu/RewardAmount"), "600");

    Click("WinMenu/X2RewardButton");
    ASSERT_TRUE(StepVirtualUntil([this] { return Text("WinMenu/RewardAmount") != "600"; }, 30.0));
    // 600 doubled. The second 600 is already in the saved money here, before the count begins.
    EXPECT_EQ(Text("WinMenu/RewardAmount"), "1200");
    EXPECT_EQ(profile->Currency(), 1200);
    WaitForTheNextLevel();

    EXPECT_EQ(profile->Currency(), 1200);
    EXPECT_EQ(profile->DisplayCurrency(), 1200);
    // The video takes the place of the interstitial, so the player sees one ad and not two.
    EXPECT_EQ(Shows("ShowInterstitial"), 0u);
    EXPECT_EQ(levelLoads, 1);
    EXPECT_FALSE(IsShown("WinMenu"));
}

TEST_F(WinMenuTest, AFailedVideoLeavesTheOfferStandingAndNextStillPaysOnce) {
    // Works on a copy of the current script, so apart from the video's outcome the network behaves
    // as before.
    engine::MediationScript script = mediation.Script();
    script.rewardedVideoShow = engine::AdShowScript::RewardedVideoClosedWithoutReward();
    mediation.SetScript(script);
    StartWithAds();
    OpenAfterWinning(0);

    Click("WinMenu/X2RewardButton");
    ASSERT_TRUE(StepVirtualUntil([this] { return IsShown("DialogPopup"); }, 30.0));
    Click("DialogPopup/Button");
    EXPECT_EQ(Text("WinMenu/RewardAmount"), "600");
    // The failed video adds nothing to the 600 paid at opening.
    EXPECT_EQ(profile->Currency(), 600);

    Click("WinMenu/NextButton");
    WaitForTheNextLevel();
    EXPECT_EQ(profile->Currency(), 600);
    EXPECT_EQ(profile->DisplayCurrency(), 600);
    EXPECT_EQ(levelLoads, 1);
}

TEST_F(WinMenuTest, PressesWhileTheInterstitialIsShowingAreIgnored) {
    StartWithAds();
    OpenAfterWinning(0);

    // Queued before the press, so that the ad stays up long enough for the presses below to fall
    // within it.
    QueueASlowInterstitial();
    Click("WinMenu/NextButton");
    Step();
    // Without an ad on screen at this point the two presses below would prove nothing.
    ASSERT_TRUE(mediation.Calls("ShowInterstitial").size() == 1u);
    Click("WinMenu/NextButton");
    Click("WinMenu/X2RewardButton");
    WaitForTheNextLevel();

    EXPECT_EQ(Shows("ShowInterstitial"), 1u);
    EXPECT_EQ(Shows("ShowRewardedVideo"), 0u);
    EXPECT_EQ(profile->Currency(), 600);
    EXPECT_EQ(profile->DisplayCurrency(), 600);
    EXPECT_EQ(levelLoads, 1);
    // A second load must not even be attempted. The load count alone would miss one that was
    // refused.
    EXPECT_EQ(log().CountContaining("LoadLevel ignored"), 0);
    EXPECT_EQ(Clicks(), 1);
}

}  // namespace
