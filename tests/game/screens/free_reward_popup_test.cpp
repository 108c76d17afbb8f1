/*
 * Presses the popup's reward, gem and offerwall buttons against the local backend and the
 * simulated ad networks, and checks the profile, the views and the bridge's log. A test starts the
 * ads, opens the popup, presses a button and then waits for the loading circle to come and go,
 * which marks the end of the request. The log lines, compared in order, show which steps the
 * bridge took. Money from the free reward goes to the profile, while gems belong to the backend's
 * user record.
 */
#include "game/screens/free_reward_popup.h"

#include "engine/sdk/simulated_mediation_network.h"
#include "game/publisher_bridge/game_ads.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"
#include "game/screens/dialog_popup.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "tests/game/screens/popup_fixture.h"
#include "tests/publisher_sdk/ads/ads_fixture.h"
#include "tests/publisher_sdk/support/virtual_clock_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Orvex::SDK::OrvexSupport;

// The popup over the bridge, logged in to the local backend with both simulated ad networks; the
// backend confirms a reward at its first poll.
class FreeRewardPopupTest : public popup_testing::WithPopups<sdk_testing::WithVirtualClock<sdk_testing::AdsFixture>> {
protected:
    FreeRewardPopupTest() {
        server.SetConfirmAtPoll(1);
        Spawn<Corvane::OrvexSDKAdapter>("OrvexSDKAdapter");
        Spawn<Corvane::GameAds>("GameAds");
        // Records each opening as it happens, so a view that opened and closed again between two
        // checks is still seen.
        Mosskit::UIManager::OnOpenedView.Add(
            [this](Mosskit::BaseUIView* view) { opened.push_back(view->Identifier()); });
    }

    // Logs in and lets the ad manager's reload poll load the first video.
    void StartWithAVideo() {
        StartAds();
        WaitForAVideo();
    }
    void WaitForAVideo() {
        ASSERT_TRUE(StepVirtualUntil([] { return OrvexSupport::IsRewardedVideoAvailable(); }, 6.0));
    }
    // Steps until the loading circle has come and gone.
    void WaitForTheCircleToClose() {
        // The circle has to be up already when this is called. Without this check the wait below
        // would end at once if the circle had never opened.
        EXPECT_TRUE(IsShown("LoadingCircleMenu"));
        EXPECT_TRUE(StepVirtualUntil([this] { return !IsShown("LoadingCircleMenu"); }, 60.0));
    }
    // The bridge's log lines of this test, in order.
    std::vector<std::string> BridgeLines() {
        std::vector<std::string> lines;
        // Keeps lines by their prefix, so that "ShowReward" also admits "ShowReward success!", and
        // other log output cannot upset the exact comparisons.
        for (const std::string& line : log().Messages())
            if (line.starts_with("ShowReward") || line.starts_with("RefreshUser") || line.starts_with("OpenTapJoy") ||
                line.starts_with("Rewarded video"))
                lines.push_back(line);
        return lines;
    }
    bool ScreenShows(const std::string& part) {
        const std::string screen = Screen();
        return screen.find(part) != std::string::npos;
    }

    std::vector<std::string> opened;  // identifiers of the views opened, in order
};

TEST_F(FreeRewardPopupTest, FreeMoneyWatchedTwiceAddsTwentyThousandWithTheShownMoneyFollowingEachTime) {
    StartWithAVideo();
    ui->Open("FreeRewardPopup");
    EXPECT_TRUE(ScreenShows("Amount: Label \"+10000\""));

    // Each round adds 10000, so the money reads 10000 and then 20000, and the displayed amount
    // must match it as soon as the circle has closed.
    for (int32_t expected : {10000, 20000}) {
        SCOPED_TRACE(expected);
        Click("FreeRewardPopup/FreeRewardButton");
        WaitForTheCircleToClose();
        EXPECT_EQ(profile->Currency(), expected);
        EXPECT_EQ(profile->DisplayCurrency(), expected);
        // The video just watched is used up; the next press needs another one loaded, or it would
        // end in the no-ads dialog.
        WaitForAVideo();
    }
    EXPECT_EQ(Clicks(), 0);  // the reward buttons make no click sound of their own
    EXPECT_TRUE(IsShown("FreeRewardPopup"));
    EXPECT_EQ(BridgeLines(),
              (std::vector<std::string>{"ShowReward", "ShowReward success!", "ShowReward", "ShowReward success!"}));
}

TEST_F(FreeRewardPopupTest, WithNoVideoLoadedTheNoAdsDialogOpensWithoutTheCircleAndNothingIsAdded) {
    StartAds();  // the first video loads only at the reload poll, seconds later
    ui->Open("FreeRewardPopup");

    Click("FreeRewardPopup/FreeRewardButton");

    EXPECT_TRUE(IsShown("DialogPopup"));
    EXPECT_TRUE(ScreenShows("Message: Label \"No Ads available!\\n\\rPlease come back later.\""));
    EXPECT_TRUE(ScreenShows("Caption: Label \"OK\""));
    // The full list of opened views rules out even a brief loading circle, which a check of the
    // current screen could miss.
    EXPECT_EQ(opened, (std::vector<std::string>{"FreeRewardPopup", "DialogPopup"}));
    EXPECT_EQ(BridgeLines(), (std::vector<std::string>{"ShowReward", "Rewarded video is not available"}));

    Click("DialogPopup/Button");
    EXPECT_FALSE(IsShown("DialogPopup"));
    EXPECT_TRUE(IsShown("FreeRewardPopup"));
    EXPECT_EQ(profile->Currency(), 0);
}

TEST_F(FreeRewardPopupTest, AVideoClosedWithoutRewardAddsNothingAndShowsTheClaimFailure) {
    // Takes the current script and changes just the video's show, so the rest of the network
    // behaves as before. It is set before the ads start.
    engine::MediationScript script = mediation.Script();
    script.rewardedVideoShow = engine::AdShowScript::RewardedVideoClosedWithoutReward();
    mediation.SetScript(script);
    StartWithAVideo();
    ui->Open("FreeRewardPopup");

    Click("FreeRewardPopup/FreeRewardButton");
    WaitForTheCircleToClose();

    EXPECT_EQ(profile->Currency(), 0);
    // A failed claim ends in a dialog too, but with a different message from the one for a missing
    // video.
    EXPECT_TRUE(IsShown("DialogPopup"));
    EXPECT_TRUE(ScreenShows("Message: Label \"Failed to claim reward!\""));
    EXPECT_EQ(BridgeLines(), (std::vector<std::string>{"ShowReward", "ShowReward fail!"}));
}

TEST_F(FreeRewardPopupTest, FreeGemVideoReloadsTheRecordBeforeTheCircleClosesAndAddsNoMoney) {
    // The backend grants 50 for the reward, so the record must read 50 more than the count taken
    // after the login.
    server.SetShopRewardMoney(50);
    StartWithAVideo();
    const int32_t gemsBefore = OrvexSupport::GetUser()->Money();
    ui->Open("FreeRewardPopup");

    Click("FreeRewardPopup/FreeGemButton");
    WaitForTheCircleToClose();

    // The record is read right after the circle closes, with no further wait, so the reload must
    // have finished while the circle was still up.
    EXPECT_EQ(OrvexSupport::GetUser()->Money(), gemsBefore + 50);
    EXPECT_EQ(profile->Currency(), 0);
    EXPECT_EQ(BridgeLines(),
              (std::vector<std::string>{"ShowReward", "ShowReward success!", "RefreshUser", "RefreshUser success!"}));
}

// No wait for a video is needed, since the offerwall does not depend on one. The log order shows
// the record being reloaded after the offerwall has reported success.
TEST_F(FreeRewardPopupTest, OfferwallButtonShowsTheOfferwallUnderTheCircleThenReloadsTheRecord) {
    StartAds();
    ui->Open("FreeRewardPopup");

    Click("FreeRewardPopup/TapjoyButton");
    WaitForTheCircleToClose();

    EXPECT_EQ(offerwall.Calls("ShowContent").size(), 1u);
    EXPECT_EQ(BridgeLines(),
              (std::vector<std::string>{"OpenTapJoy", "OpenTapJoy success!", "RefreshUser", "RefreshUser success!"}));
    EXPECT_EQ(Clicks(), 0);
}

TEST_F(FreeRewardPopupTest, AnErrorReloadingTheRecordAfterTheOfferwallIsLoggedAsAFailureAndTheCircleCloses) {
    StartAds();
    // Set after StartAds, so that the login and the start of the ads get their normal replies.
    server.AnswerNonJson("GET", "/api/v1/user/info");  // the reload throws on the reply
    ui->Open("FreeRewardPopup");

    Click("FreeRewardPopup/TapjoyButton");
    WaitForTheCircleToClose();

    const std::vector<std::string> lines = BridgeLines();
    // Stops the test here if a line is absent, because the checks below index into the list.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "RefreshUser");
    // Just the prefix is compared; what follows is the text of the error itself.
    EXPECT_TRUE(lines[3].starts_with("RefreshUser fail! ")) << lines[3];
}

TEST_F(FreeRewardPopupTest, BackButtonClicksAndParksThePopup) {
    auto* popup = ui->Open<Corvane::FreeRewardPopup>("FreeRewardPopup");

    Click("FreeRewardPopup/BackButton");

    EXPECT_FALSE(IsShown("FreeRewardPopup"));
    EXPECT_EQ(Clicks(), 1);
    // The same pointer comes back, so the popup was kept for reuse and not created anew.
    EXPECT_EQ(ui->Open<Corvane::FreeRewardPopup>("FreeRewardPopup"), popup);
}

}  // namespace
