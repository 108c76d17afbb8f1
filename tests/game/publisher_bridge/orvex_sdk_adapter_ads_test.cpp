// The bridge's gem spending, interstitials, rewarded videos and banner against the local backend
// and the simulated ad networks: the callbacks, the loading circle and the failures.

#include "engine/sdk/simulated_mediation_network.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "tests/game/publisher_bridge/bridge_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Orvex::SDK::OrvexSupport;
using Orvex::SDK::Ads::OrvexBannerPosition;
using Orvex::SDK::Ads::RewardAdsPosition;

class OrvexSDKAdapterAdsTest : public bridge_testing::BridgeFixture {
protected:
    OrvexSDKAdapterAdsTest() { server.SetConfirmAtPoll(1); }

    void LogInWithAVideo() {
        ASSERT_TRUE(LogInThroughBridge());
        ASSERT_TRUE(StepVirtualUntil([] { return OrvexSupport::IsRewardedVideoAvailable(); }, 6.0));
    }
    // Steps until the callbacks so far number `count` and the loading circle is closed.
    void WaitForOutcomes(size_t count) {
        EXPECT_TRUE(StepVirtualUntil([&] { return outcomes.size() >= count && !IsCircleShown(); }, 60.0));
    }
};

TEST_F(OrvexSDKAdapterAdsTest, GemSpendCallsBackUnderTheCircleAndThenClosesIt) {
    ASSERT_TRUE(LogInThroughBridge());

    adapter->UseGem(50, Recorder());
    EXPECT_TRUE(IsCircleShown());
    WaitForOutcomes(1);

    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    EXPECT_EQ(circleOpenAtCallback, (std::vector<bool>{true}));
    EXPECT_EQ(adapter->Gem(), kStartGems - 50);
    EXPECT_EQ(LinesStartingWith({"UseGem"}), (std::vector<std::string>{"UseGem 50", "UseGem 50 success!"}));
}

TEST_F(OrvexSDKAdapterAdsTest, FailedGemSpendsLogAnErrorCallBackFalseAndCloseTheCircle) {
    struct Case {
        const char* why;
        bool logIn;
        int32_t value;
        const char* failure;  // the error line
    };
    // In this order: the login stays.
    const std::vector<Case> cases = {
        // The record the spend is made on is missing: an error the bridge turns into a failure.
        {"no record before the login", false, 5, "UseGem 5 fail!Not logged in"},
        {"more than the balance", true, kStartGems + 1, "UseGem 121 fail!"},
        {"a negative amount", true, -5, "UseGem -5 fail!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.logIn && loginSucceeded == 0) {
            ASSERT_TRUE(LogInThroughBridge());
        }
        log().Clear();
        outcomes.clear();
        circleOpenAtCallback.clear();

        adapter->UseGem(c.value, Recorder());
        WaitForOutcomes(1);

        EXPECT_EQ(outcomes, (std::vector<bool>{false}));
        EXPECT_EQ(circleOpenAtCallback, (std::vector<bool>{true}));
        const std::vector<std::string> errors = log().Messages(engine::LogLevel::Error);
        ASSERT_FALSE(errors.empty());
        EXPECT_EQ(errors.back(), c.failure);
        EXPECT_TRUE(SentTo("PUT", "/api/v1/user/money").empty());
    }
}

TEST_F(OrvexSDKAdapterAdsTest, MissingCallbacksAreSkippedAndTheCircleStillCloses) {
    LogInWithAVideo();

    adapter->UseGem(10, {});
    gameAds->ShowInter();
    gameAds->ShowReward(RewardAdsPosition::Normal, {});
    ASSERT_TRUE(StepVirtualUntil([this] { return log().Contains("ShowReward success!") && !IsCircleShown(); }, 60.0));

    EXPECT_TRUE(log().Contains("UseGem 10 success!"));
    EXPECT_TRUE(log().Contains("ShowInter success!"));
    EXPECT_EQ(adapter->Gem(), kStartGems - 10);
}

TEST_F(OrvexSDKAdapterAdsTest, InterstitialCallsBackWithItsOutcome) {
    ASSERT_TRUE(LogInThroughBridge());
    ASSERT_TRUE(StepVirtualUntil([this] { return mediation.IsInterstitialReady(); }, 6.0));

    gameAds->ShowInter(Recorder());
    WaitForOutcomes(1);
    // The network loads the next one only at its reload poll: this one finds none.
    gameAds->ShowInter(Recorder());
    WaitForOutcomes(2);

    EXPECT_EQ(outcomes, (std::vector<bool>{true, false}));
    EXPECT_EQ(LinesStartingWith({"ShowInter"}),
              (std::vector<std::string>{"ShowInter", "ShowInter success!", "ShowInter", "ShowInter fail!"}));
}

TEST_F(OrvexSDKAdapterAdsTest, RewardAtNormalCallsBackAtOnceWithoutReloadingTheRecord) {
    LogInWithAVideo();

    gameAds->ShowReward(RewardAdsPosition::Normal, Recorder());
    EXPECT_TRUE(IsCircleShown());
    WaitForOutcomes(1);

    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    EXPECT_EQ(circleOpenAtCallback, (std::vector<bool>{true}));
    EXPECT_EQ(LinesStartingWith({"ShowReward", "RefreshUser"}),
              (std::vector<std::string>{"ShowReward", "ShowReward success!"}));
}

TEST_F(OrvexSDKAdapterAdsTest, RewardAtShopWhoseReloadFailsWithAnErrorStillCallsBackAndClosesTheCircle) {
    server.SetShopRewardMoney(30);
    LogInWithAVideo();

    gameAds->ShowReward(RewardAdsPosition::Shop, Recorder());
    ASSERT_TRUE(StepVirtualUntil([this] { return log().Contains("ShowReward success!"); }, 60.0));
    // The bridge's own reload of the record, one frame later, gets a reply it cannot read.
    server.AnswerNonJson("GET", "/api/v1/user/info");
    WaitForOutcomes(1);

    EXPECT_EQ(outcomes, (std::vector<bool>{true}));
    EXPECT_EQ(circleOpenAtCallback, (std::vector<bool>{true}));
    const std::vector<std::string> lines = LinesStartingWith({"ShowReward", "RefreshUser"});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "RefreshUser");
    EXPECT_TRUE(lines[3].starts_with("RefreshUser fail! ")) << lines[3];
    // The SDK's reload after the confirmation already brought the credited gems.
    EXPECT_EQ(adapter->Gem(), kStartGems + 30);
}

TEST_F(OrvexSDKAdapterAdsTest, BannerIsAskedForAtTheBottom) {
    ASSERT_TRUE(LogInThroughBridge());

    gameAds->ShowBanner();

    EXPECT_EQ(OrvexSupport::bannerPosition(), OrvexBannerPosition::BOTTOM);
    EXPECT_EQ(mediation.Calls("LoadBanner").size(), 1u);
}

}  // namespace
