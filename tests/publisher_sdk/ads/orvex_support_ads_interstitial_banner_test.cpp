/*
 * Drives the static interstitial and banner calls against a simulated mediation network and checks
 * their results, their log lines and the calls that reached the network. A test starts the ads,
 * changes the network's script or queues one show, then steps frames so that the network's events
 * are delivered. The interstitial tests watch when the returned task completes and with what
 * value. The banner tests watch a pair of flags that follow the network's events rather than the
 * calls themselves. A script that must affect the start-up's own interstitial load has to be set
 * before the start.
 */
#include "publisher_sdk/ads/orvex_support_ads.h"
#include "tests/publisher_sdk/ads/ads_fixture.h"

#include <string>
#include <vector>

namespace {

using engine::AdShowScript;
using engine::MediationEvent;
using Orvex::SDK::Ads::OrvexBannerPosition;
using Orvex::SDK::Ads::OrvexSupportAds;

class InterstitialTest : public sdk_testing::AdsFixture {
protected:
    // Started, with the start-up's interstitial loaded.
    void StartWithAnInterstitial() {
        StartAds();
        // A failed ASSERT returns from this helper only; the calling test runs on, though already
        // marked as failed.
        ASSERT_TRUE(OrvexSupportAds::IsInterstitialReady());
        // Several tests compare the whole log, so the start-up's lines must be gone by then.
        log().Clear();
    }
};

TEST_F(InterstitialTest, WithoutOneReadyTheAwaitableCompletesFalseBeforeThePlainShowReturns) {
    // Set before StartAds because the start-up itself loads an interstitial; a pending load leaves
    // none ready.
    engine::MediationScript script = mediation.Script();
    script.interstitialLoad.outcome = engine::SimulatedLoad::Pending;
    mediation.SetScript(script);
    StartAds();
    log().Clear();

    const engine::Task<bool> shown = OrvexSupportAds::ShowInterstitialAdAync();
    // No frame is stepped after the call, so the task must have completed inside it.
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(shown.Result());
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"Không có video"}));
    EXPECT_TRUE(mediation.Calls("ShowInterstitial").empty());
    // Called last, so that nothing it logs can disturb the exact comparison of the log above.
    EXPECT_FALSE(OrvexSupportAds::ShowInterstitialAd());
}

TEST_F(InterstitialTest, AwaitableCompletesTrueWhenTheShowStartsWhileTheInterstitialIsOnScreen) {
    StartWithAnInterstitial();
    mediation.QueueInterstitialShow(AdShowScript::InterstitialShown(1.0));
    const engine::Task<bool> shown = OrvexSupportAds::ShowInterstitialAdAync();
    // The queued show's events arrive with the next frame, so the call returns with its task still
    // open.
    EXPECT_FALSE(shown.IsCompleted());
    Step();
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(shown.Result());
    EXPECT_EQ(log().Count("InterstitialOnAdClosedEvent"), 0);
    StepSeconds(1.0f);
    EXPECT_EQ(log().Messages(),
              (std::vector<std::string>{"InterstitialOnAdOpenedEvent", "InterstitialOnAdShowSucceededEvent",
                                        "InterstitialOnAdClosedEvent"}));
    // Read again after the close: the result was settled by the show event and the close does not
    // overturn it.
    EXPECT_TRUE(shown.Result());
}

TEST_F(InterstitialTest, FailedShowOrACloseWithoutAShowEventCompletesFalse) {
    struct Case {
        const char* why;
        AdShowScript show;
    };
    const std::vector<Case> cases = {
        {"show failed", AdShowScript::InterstitialShowFailed()},
        {"closed without a show event", AdShowScript::InterstitialClosedWithoutShowEvent(0.5)},
    };
    StartWithAnInterstitial();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The first case uses the start-up's interstitial; a later one loads another only if the
        // show before it used that one up.
        if (!OrvexSupportAds::IsInterstitialReady()) {
            ads->LoadInterstitialAd();
            Step();
        }
        mediation.QueueInterstitialShow(c.show);
        const engine::Task<bool> shown = OrvexSupportAds::ShowInterstitialAdAync();
        // One second is long enough for the close scripted at 0.5 s.
        StepSeconds(1.0f);
        ASSERT_TRUE(shown.IsCompleted());
        EXPECT_FALSE(shown.Result());
    }
}

TEST_F(InterstitialTest, SecondShowWhileOneIsOutstandingFailsAtOnceAndLeavesTheFirstAlone) {
    StartWithAnInterstitial();
    mediation.QueueInterstitialShow(AdShowScript::InterstitialShown(1.0));
    const engine::Task<bool> first = OrvexSupportAds::ShowInterstitialAdAync();
    const engine::Task<bool> second = OrvexSupportAds::ShowInterstitialAdAync();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    // One recorded show means that the second call ended before it got to the network.
    EXPECT_EQ(mediation.Calls("ShowInterstitial").size(), 1u);
    Step();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
}

TEST_F(InterstitialTest, StandInShowSucceedsAFrameLater) {
    StartWithAnInterstitial();
    int succeeded = 0;
    OrvexSupportAds::interstitialOnAdShowSucceededEvent = [&] { ++succeeded; };
    ads->StartRoutine(OrvexSupportAds::devlayShowInterstitial());
    // Starting the routine raises nothing by itself; the success comes with the next frame.
    EXPECT_EQ(succeeded, 0);
    Step();
    EXPECT_EQ(succeeded, 1);
}

class BannerTest : public sdk_testing::AdsFixture {
protected:
    // Both flags are compared as one value, so each check also catches a change in the flag that
    // should have stayed put.
    struct Flags {
        bool loaded;
        bool displayed;
        bool operator==(const Flags&) const = default;
    };
    static Flags Now() { return {OrvexSupportAds::IsLoadBanner(), OrvexSupportAds::IsBannerDisplay()}; }
};

TEST_F(BannerTest, FlagsFollowLoadHideShowDestroyAndDismiss) {
    StartAds();
    EXPECT_EQ(Now(), (Flags{false, false}));
    OrvexSupportAds::LoadBannerAd(OrvexBannerPosition::BOTTOM);
    // The request alone changes nothing; both flags turn once the loaded event has been delivered.
    EXPECT_EQ(Now(), (Flags{false, false}));
    Step();
    EXPECT_EQ(Now(), (Flags{true, true}));

    OrvexSupportAds::HideBannerAd();
    EXPECT_EQ(Now(), (Flags{true, false}));
    OrvexSupportAds::ShowBannerAd();
    EXPECT_EQ(Now(), (Flags{true, true}));
    OrvexSupportAds::DestroyBannerAd();
    // Destroying leaves both flags as they were. They fall only after the dismissed event, which
    // the test raises by hand.
    EXPECT_EQ(Now(), (Flags{true, true}));
    mediation.Raise(MediationEvent::BannerScreenDismissed);
    Step();
    EXPECT_EQ(Now(), (Flags{false, false}));

    std::vector<std::vector<std::string>> calls;
    for (const auto& call : mediation.Calls()) {
        // Matches the call's name, not its arguments, so the start-up's Init for the "Banner" unit
        // stays out.
        if (call.name.find("Banner") == std::string::npos) continue;
        std::vector<std::string> line{call.name};
        line.insert(line.end(), call.args.begin(), call.args.end());
        calls.push_back(line);
    }
    EXPECT_EQ(calls, (std::vector<std::vector<std::string>>{
                         {"LoadBanner", "320x50", "2"}, {"HideBanner"}, {"DisplayBanner"}, {"DestroyBanner"}}));
}

TEST_F(BannerTest, SwitchingPositionDestroysAndLoadsWithTheFlagsKeptUntilTheNewBannersEvents) {
    StartAds();
    OrvexSupportAds::LoadBannerAd(OrvexBannerPosition::BOTTOM);
    Step();
    engine::MediationScript script = mediation.Script();
    // With the new load pending, its loaded event comes only when the test raises it, which
    // exposes the flags in between.
    script.bannerLoad.outcome = engine::SimulatedLoad::Pending;
    mediation.SetScript(script);

    OrvexSupportAds::DestroyBannerAd();
    OrvexSupportAds::LoadBannerAd(OrvexBannerPosition::TOP);
    Step(3);
    EXPECT_EQ(Now(), (Flags{true, true}));
    EXPECT_EQ(mediation.Calls("LoadBanner").back().args, (std::vector<std::string>{"320x50", "1"}));
    mediation.Raise(MediationEvent::BannerLoaded);
    Step();
    EXPECT_EQ(Now(), (Flags{true, true}));
    // The log was not cleared after the first load, so this counts that banner's event and the
    // raised one.
    EXPECT_EQ(log().Count("BannerOnAdLoadedEvent"), 2);
}

TEST_F(BannerTest, FailedLoadLogsTheEventThenTheErrorAndOnlyTakesTheBannerOffScreen) {
    StartAds();
    OrvexSupportAds::LoadBannerAd(OrvexBannerPosition::BOTTOM);
    Step();
    engine::MediationScript script = mediation.Script();
    // Replaced only after the first banner has loaded, so both flags are true when the failure
    // arrives.
    script.bannerLoad = {engine::SimulatedLoad::Fails, 0.0, "Load failed: no fill"};
    mediation.SetScript(script);
    log().Clear();

    OrvexSupportAds::LoadBannerAd(OrvexBannerPosition::BOTTOM);
    Step();
    // The loaded flag still stands from the first banner; only the display flag drops.
    EXPECT_EQ(Now(), (Flags{true, false}));
    ASSERT_EQ(log().Entries().size(), 2u);
    EXPECT_EQ(log().Entries()[0].message, "BannerOnAdLoadFailedEvent");
    EXPECT_EQ(log().Entries()[1].level, engine::LogLevel::Error);
    EXPECT_EQ(log().Entries()[1].message, "Load failed: no fill");
}

}  // namespace
