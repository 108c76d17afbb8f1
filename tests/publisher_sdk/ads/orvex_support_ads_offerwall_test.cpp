#include "publisher_sdk/ads/orvex_support_ads.h"
#include "tests/publisher_sdk/ads/ads_fixture.h"

#include <string>
#include <vector>

namespace {

using Orvex::SDK::Ads::OrvexSupportAds;

class OfferwallTest : public sdk_testing::AdsFixture {
protected:
    // Started and connected, the log cleared.
    void Connected(engine::OfferwallScript script = {}) {
        script.connectLatencySeconds = 0.0;
        script.requestLatencySeconds = 0.0;
        offerwall.SetScript(script);
        StartAds();
        ASSERT_TRUE(offerwall.IsConnected());
        log().Clear();
    }
};

TEST_F(OfferwallTest, BeforeTheConnectionItFailsAtOnceWithTheWarningAndNoRequest) {
    engine::OfferwallScript script;
    script.connect = engine::OfferwallConnectResult::Fails;
    script.connectMessage = "Invalid SDK key";
    offerwall.SetScript(script);
    StartAds();
    log().Clear();

    const engine::Task<bool> shown = OrvexSupportAds::TapjoyShowOfferWallAsync();
    // Completed without a step: a call made without a connection ends before it returns.
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.Result());
    ASSERT_EQ(log().Entries().size(), 1u);
    EXPECT_EQ(log().Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log().Entries()[0].message, "Tapjoy SDK must be connected before you can request content.");
    EXPECT_TRUE(offerwall.Calls("CreatePlacement").empty());
    EXPECT_TRUE(offerwall.Calls("RequestContent").empty());
}

TEST_F(OfferwallTest, ShownAndClosedOfferwallCompletesTrueWithTheLogInOrder) {
    engine::OfferwallScript script;
    // With no frame count set, the content stays open until DismissContent is called.
    script.dismissAfterFrames.reset();
    Connected(script);

    const engine::Task<bool> shown = OrvexSupportAds::TapjoyShowOfferWallAsync();
    Step(5);
    EXPECT_FALSE(shown.IsCompleted());  // the viewer has not closed it
    ASSERT_TRUE(offerwall.DismissContent());
    Step();
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(shown.Result());
    // The order differs between the two stages: the ready line follows the success relay's line,
    // while the dismissed line precedes the dismiss relay's line.
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"Requesting offerwall...", "Content available for offerwall",
                                                          "TapJopyOnRequestSuccess", "Offerwall content is ready.",
                                                          "Offerwall has been dismissed.", "TapJopyOnContentDismiss"}));
    EXPECT_EQ(offerwall.Calls("ShowContent").size(), 1u);
}

TEST_F(OfferwallTest, FailedRequestCompletesFalseWithoutEitherOneShotHandler) {
    engine::OfferwallScript script;
    script.requestSucceeds = false;
    Connected(script);

    const engine::Task<bool> shown = OrvexSupportAds::TapjoyShowOfferWallAsync();
    Step(3);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.Result());
    // Neither the ready line nor the dismissed line may appear, which shows that both handlers
    // stayed silent.
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"Requesting offerwall..."}));
    EXPECT_TRUE(offerwall.Calls("ShowContent").empty());
}

TEST_F(OfferwallTest, RequestWithoutContentCompletesFalse) {
    engine::OfferwallScript script;
    script.contentAvailable = false;
    Connected(script);

    const engine::Task<bool> shown = OrvexSupportAds::TapjoyShowOfferWallAsync();
    Step(3);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.Result());
    // The success relay still logs its line, because the request itself succeeded; the result is
    // false for lack of content.
    EXPECT_EQ(log().Messages(),
              (std::vector<std::string>{"Requesting offerwall...", "No content available for offerwall",
                                        "TapJopyOnRequestSuccess"}));
}

TEST_F(OfferwallTest, SecondCallWhileOneIsOutstandingFailsAtOnceAndLeavesTheFirstAlone) {
    Connected();
    const engine::Task<bool> first = OrvexSupportAds::TapjoyShowOfferWallAsync();
    const engine::Task<bool> second = OrvexSupportAds::TapjoyShowOfferWallAsync();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(offerwall.Calls("RequestContent").size(), 1u);
    // The default script closes the content by itself. The limit ends the wait if the call hangs,
    // and the ASSERT below then reports it.
    StepUntil([&] { return first.IsCompleted(); }, 200);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
}

TEST_F(OfferwallTest, NewRequestTakesTheOneShotHandlersFromTheEarlierOne) {
    Connected();
    OrvexSupportAds::TapjoyShowOfferWall();
    OrvexSupportAds::TapjoyShowOfferWall();  // before the first request has answered
    Step(3);
    // Had the second request added its handlers to the first one's, there would be two ready lines
    // and two shows.
    EXPECT_EQ(log().Count("Offerwall content is ready."), 1);
    EXPECT_EQ(offerwall.Calls("ShowContent").size(), 1u);
}

TEST_F(OfferwallTest, StandInReportsASuccessThenADismissAFrameApart) {
    Connected();
    std::vector<std::string> heard;
    OrvexSupportAds::TapJopyOnRequestSuccess = [&] { heard.push_back("success"); };
    OrvexSupportAds::TapJopyOnContentDismiss = [&] { heard.push_back("dismiss"); };
    // Runs the routine directly; success must come after one frame and the dismissal only after
    // another.
    ads->StartRoutine(OrvexSupportAds::DelayShowTapJoy());
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"success"}));
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"success", "dismiss"}));
}

}  // namespace
