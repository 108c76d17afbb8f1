/*
 * Checks how a login's player record starts both ad networks, and how the manager stays tied to
 * them afterwards through the reload poll, focus and pause handling and the event relays. The
 * simulated networks record their calls with arguments and times, and the tests compare those
 * records with the log and the public slots. A raised event reaches the relays on a stepped frame,
 * so checks come after a Step. The relays are attached by the start-up and must be gone once the
 * manager is destroyed.
 */
#include "publisher_sdk/ads/orvex_support_ads.h"

#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/sdk/advertising_id_client.h"
#include "publisher_sdk/backend/orvex_http_support.h"
#include "tests/publisher_sdk/ads/ads_fixture.h"

#include <string>
#include <vector>

namespace {

using engine::MediationEvent;
using Orvex::SDK::Ads::OrvexSupportAds;
using Args = std::vector<std::string>;

// The simulated platform's default advertising id, expected both as the mediation user id and in
// the offerwall's connect call.
constexpr const char* kAdsId = engine::AdvertisingIdClient::kDefaultId;

class OrvexSupportAdsTest : public sdk_testing::AdsFixture {
protected:
    // Each call as its name followed by its arguments.
    template <class Call>
    static std::vector<Args> Spelled(const std::vector<Call>& calls) {
        std::vector<Args> spelled;
        for (const auto& call : calls) {
            // Uses only a name and arguments, so the records of both networks fit; an Init with
            // one key becomes {"Init", "app-key"}.
            Args line{call.name};
            line.insert(line.end(), call.args.begin(), call.args.end());
            spelled.push_back(line);
        }
        return spelled;
    }
    std::vector<Args> MediationStartUp() const {
        std::vector<Args> calls;
        // The readiness queries only ask and load nothing, so they are dropped to leave the calls
        // that set the network up.
        for (const auto& call : Spelled(mediation.Calls()))
            if (call[0] != "IsInterstitialReady" && call[0] != "IsRewardedVideoAvailable") calls.push_back(call);
        return calls;
    }
    // The count is the number of Init calls made before the missing member stops the start-up.
    void StartWithoutThenWith(const char* member, size_t initsOnTheFirstLogin);
    // Call before the login. The package and device are taken from the platform's default
    // settings, so that the login is answered with this player.
    void SeedAppId(std::string appId) {
        testing_support::BackendPlayer player;
        player.gamePackageId = engine::PlatformSettings{}.packageIdentifier;
        player.deviceId = engine::PlatformSettings{}.deviceUniqueIdentifier;
        // The unit keys are filled in as well, so a test with an app id shows that they are passed
        // over.
        player.ironSourceReward = kRewardKey;
        player.ironSourceInterstitial = kInterstitialKey;
        player.ironSourceBanner = kBannerKey;
        player.ironSourceAppId = std::move(appId);
        player.tapJoyKey = kTapJoyKey;
        server.SeedPlayer(player);
    }
};

TEST_F(OrvexSupportAdsTest, RecordWithoutAnAppKeyStartsEachUnitWithItsOwnKeyInOrder) {
    StartAds();

    // Compared in order: the user id precedes the first Init, and the interstitial load comes
    // last. No rewarded video is loaded here; that is left to the reload poll.
    EXPECT_EQ(MediationStartUp(), (std::vector<Args>{{"SetUserId", kAdsId},
                                                     {"Init", kRewardKey, "RewardedVideo"},
                                                     {"Init", kInterstitialKey, "Interstitial"},
                                                     {"Init", kBannerKey, "Banner"},
                                                     {"ValidateIntegration"},
                                                     {"SetManualLoadRewardedVideo", "true"},
                                                     {"LoadInterstitial"}}));
    EXPECT_EQ(Spelled(offerwall.Calls()), (std::vector<Args>{{"Connect", kTapJoyKey, kAdsId},
                                                             {"SetUserSegment", "2"},
                                                             {"SetUserSegment", "1"},
                                                             {"SetUserSegment", "0"},
                                                             {"SetUserSegment", "-1"}}));
    EXPECT_TRUE(ads->IsInit());
    EXPECT_TRUE(offerwall.IsConnected());
}

TEST_F(OrvexSupportAdsTest, RecordWithAnAppKeyStartsTheNetworkOnceWithItAlone) {
    SeedAppId("app-key");
    StartAds();

    const auto inits = Spelled(mediation.Calls("Init"));
    // One Init with a single key and no unit name, in place of the three made without an app key.
    EXPECT_EQ(inits, (std::vector<Args>{{"Init", "app-key"}}));
}

TEST_F(OrvexSupportAdsTest, LaterLoginsStartNothingAgainAndEachEventIsRelayedOnce) {
    StartAds();
    LogIn();
    Step(1, 0.0f);
    // The three calls, one per unit, all stem from the first login.
    EXPECT_EQ(mediation.Calls("Init").size(), 3u);
    EXPECT_EQ(offerwall.Calls("Connect").size(), 1u);

    // A relay attached again by the second login would log its line twice.
    mediation.Raise(MediationEvent::BannerClicked);
    mediation.Raise(MediationEvent::RewardedVideoClicked);
    Step(1, 0.0f);
    EXPECT_EQ(log().Count("BannerOnAdClickedEvent"), 1);
    EXPECT_EQ(log().Count("RewardedVideoOnAdClickedEvent"), 1);
}

// A first login whose record lacks `member`: the error is logged and nothing counts as started;
// the next login with the whole record starts everything, with one relay per event.
void OrvexSupportAdsTest::StartWithoutThenWith(const char* member, size_t initsOnTheFirstLogin) {
    // Takes the member out of the server's replies until the empty list below puts it back.
    server.DropMembers({member});
    LogIn();
    Step(1, 0.0f);
    const std::string error = std::string("OrvexSupportAds: the player record has no \"") + member + "\" keys";
    EXPECT_EQ(log().Messages(engine::LogLevel::Error), (std::vector<std::string>{error}));
    EXPECT_FALSE(ads->IsInit());
    // The mediation keys are read first: without "ironSource" no Init is made, while without
    // "tapJoy" all three units have been started before the error.
    EXPECT_EQ(mediation.Calls("Init").size(), initsOnTheFirstLogin);
    EXPECT_TRUE(offerwall.Calls("Connect").empty());

    server.DropMembers({});
    StartAds();
    EXPECT_TRUE(ads->IsInit());
    // The second start-up runs in full, whatever the first one reached: 0 + 3 = 3 calls without
    // "ironSource", 3 + 3 = 6 without "tapJoy".
    EXPECT_EQ(mediation.Calls("Init").size(), initsOnTheFirstLogin + 3);
    EXPECT_EQ(offerwall.Calls("Connect").size(), 1u);
    // After a broken start-up the relays could have been attached twice; one line per event shows
    // they were not.
    mediation.Raise(MediationEvent::InterstitialClicked);
    mediation.Raise(MediationEvent::BannerScreenPresented);
    Step(1, 0.0f);
    EXPECT_EQ(log().Count("InterstitialOnAdClickedEvent"), 1);
    EXPECT_EQ(log().Count("BannerOnAdScreenPresentedEvent"), 1);
}

TEST_F(OrvexSupportAdsTest, RecordWithoutMediationKeysIsLoggedAndTheNextLoginStartsBothNetworks) {
    StartWithoutThenWith("ironSource", 0);
}

TEST_F(OrvexSupportAdsTest, RecordWithoutOfferwallKeysIsLoggedAndTheNextLoginStartsBothAgain) {
    StartWithoutThenWith("tapJoy", 3);
}

TEST_F(OrvexSupportAdsTest, ReloadPollLoadsMissingAdsEverySecondsOfRealTimeFromInitOn) {
    engine::MediationScript script = mediation.Script();
    script.rewardedVideoLoad.outcome = engine::SimulatedLoad::Fails;  // missing at every test
    mediation.SetScript(script);
    // Longer than the 5 s interval, so a poll already running would have asked at least once.
    StepSeconds(6.0f);
    EXPECT_TRUE(mediation.Calls("IsRewardedVideoAvailable").empty());  // nothing before the start-up

    StartAds();
    // The poll's times are measured from the first Init of the start-up.
    const double start = mediation.Calls("Init")[0].realTime;
    // Scaled time now stands still, so a poll that waited on it would never fire again.
    engine::Time::SetTimeScale(0.0f);  // the offline overlay
    // Covers the tests near 5, 10 and 15 s with the frames they drift by, at most 0.1 s for the
    // third, and ends well before a fourth at 20 s.
    StepSeconds(16.0f);

    const auto loads = mediation.Calls("LoadRewardedVideo");
    ASSERT_EQ(loads.size(), 3u);
    // Each test comes 5 s plus the frame of the test after the one before (1/60 s frames).
    for (size_t i = 0; i < loads.size(); ++i)
        EXPECT_NEAR(loads[i].realTime - start, 5.0 * static_cast<double>(i + 1), 2.0 * (i + 1) / 60.0) << i;
    EXPECT_EQ(mediation.Calls("LoadInterstitial").size(), 1u);  // ready since the start-up
    // Each of the three tests asks about the interstitial once, finds it ready and so loads
    // nothing.
    EXPECT_EQ(mediation.Calls("IsInterstitialReady").size(), 3u);
}

TEST_F(OrvexSupportAdsTest, FocusReloadsTheRecordAndLogsWhatGoesWrong) {
    StartAds();
    const size_t before = Sent().size();
    world().SetApplicationFocus(false);
    world().SetApplicationFocus(true);
    StepUntilDone([&] { return Sent().size() > before; });
    // Further frames would let a second request show itself; losing and regaining focus must send
    // exactly one.
    Step(3, 0.0f);
    ASSERT_EQ(Sent().size(), before + 1);
    EXPECT_EQ(Sent().back().path, "/api/v1/user/info");

    // A token the expiry test cannot read: nobody awaits the reload, so it logs the error.
    Orvex::SDK::OrvexHttpSupport::SetToken("not-a-token");
    log().Clear();
    world().SetApplicationFocus(true);
    Step(1, 0.0f);
    EXPECT_EQ(log().Messages(engine::LogLevel::Exception).size(), 1u);
    // The error comes before anything is sent, so the count has not moved since the first reload.
    EXPECT_EQ(Sent().size(), before + 1);
}

TEST_F(OrvexSupportAdsTest, FocusWithoutATokenSendsNothing) {
    // No login has been made, so there is no token, and regaining focus does nothing at all, not
    // even log.
    world().SetApplicationFocus(true);
    Step(3, 0.0f);
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(OrvexSupportAdsTest, PauseAndResumeReachTheMediationNetwork) {
    world().SetApplicationPause(true);
    world().SetApplicationPause(false);
    // Passed on even though no login has started the networks, with the state as the argument.
    EXPECT_EQ(Spelled(mediation.Calls("OnPause")), (std::vector<Args>{{"OnPause", "true"}, {"OnPause", "false"}}));
}

TEST_F(OrvexSupportAdsTest, RelaysLogTheirLineThenInvokeTheirSlot) {
    struct Case {
        MediationEvent event;
        // Points at the static slot itself, so the loop can set it for one event and clear it
        // again.
        OrvexSupportAds::Action* slot;
        const char* line;  // empty: none
    };
    using Ads = OrvexSupportAds;
    // Two events, the completed initialization and the banner that left the application, invoke
    // their slot without a line.
    const std::vector<Case> cases = {
        {MediationEvent::InitializationCompleted, &Ads::onInitializationCompleted, ""},
        {MediationEvent::BannerLoaded, &Ads::bannerOnAdLoadedEvent, "BannerOnAdLoadedEvent"},
        {MediationEvent::BannerClicked, &Ads::bannerOnAdClickedEvent, "BannerOnAdClickedEvent"},
        {MediationEvent::BannerScreenPresented, &Ads::bannerOnAdScreenPresentedEvent, "BannerOnAdScreenPresentedEvent"},
        {MediationEvent::BannerScreenDismissed, &Ads::bannerOnAdScreenDismissedEvent, "BannerOnAdScreenDismissedEvent"},
        {MediationEvent::BannerLeftApplication, &Ads::bannerOnAdLeftApplicationEvent, ""},
        {MediationEvent::RewardedVideoOpened, &Ads::rewardedVideoOnAdOpenedEvent, "RewardedVideoOnAdOpenedEvent"},
        {MediationEvent::RewardedVideoClosed, &Ads::rewardedVideoOnAdClosedEvent, "RewardedVideoOnAdClosedEvent"},
        {MediationEvent::RewardedVideoAvailable, &Ads::rewardedVideoOnAdAvailable, "RewardedVideoOnAdAvailable"},
        {MediationEvent::RewardedVideoUnavailable, &Ads::rewardedVideoOnAdUnavailable, "RewardedVideoOnAdUnavailable"},
        {MediationEvent::RewardedVideoShowFailed, &Ads::rewardedVideoOnAdShowFailedEvent,
         "RewardedVideoOnAdShowFailedEvent"},
        {MediationEvent::RewardedVideoRewarded, &Ads::rewardedVideoOnAdRewardedEvent, "RewardedVideoOnAdRewardedEvent"},
        {MediationEvent::RewardedVideoClicked, &Ads::rewardedVideoOnAdClickedEvent, "RewardedVideoOnAdClickedEvent"},
        {MediationEvent::InterstitialReady, &Ads::interstitialOnAdReadyEvent, "InterstitialOnAdReadyEvent"},
        {MediationEvent::InterstitialLoadFailed, &Ads::interstitialOnAdLoadFailed, "InterstitialOnAdLoadFailed"},
        {MediationEvent::InterstitialOpened, &Ads::interstitialOnAdOpenedEvent, "InterstitialOnAdOpenedEvent"},
        {MediationEvent::InterstitialClicked, &Ads::interstitialOnAdClickedEvent, "InterstitialOnAdClickedEvent"},
        {MediationEvent::InterstitialShowSucceeded, &Ads::interstitialOnAdShowSucceededEvent,
         "InterstitialOnAdShowSucceededEvent"},
        {MediationEvent::InterstitialShowFailed, &Ads::interstitialOnAdShowFailedEvent,
         "InterstitialOnAdShowFailedEvent"},
        {MediationEvent::InterstitialClosed, &Ads::interstitialOnAdClosedEvent, "InterstitialOnAdClosedEvent"},
    };
    // The relays are attached during the start-up, so events raised earlier would go unheard.
    StartAds();
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.event));
        log().Clear();
        // The slot notes the newest log line at the moment it runs. A slot invoked before its line
        // was logged would note "" instead. As it refers to this vector, which lives for one pass,
        // it is cleared before the pass ends.
        std::vector<std::string> order;
        *c.slot = [this, &order] { order.push_back(log().Messages().empty() ? "" : log().Messages().back()); };
        mediation.Raise(c.event);
        Step(1, 0.0f);
        // A single entry also shows that the slot was invoked just once.
        EXPECT_EQ(order, (std::vector<std::string>{c.line}));
        // An event without a line must leave the log empty, which is not the same as one empty
        // message.
        EXPECT_EQ(log().Messages(), c.line[0] ? std::vector<std::string>{c.line} : std::vector<std::string>{});
        *c.slot = nullptr;
    }
}

TEST_F(OrvexSupportAdsTest, OfferwallConnectRelaysPassTheMessageAndLogOnlyAFailure) {
    // Both handlers are set before the start, because the start-up makes the connection that
    // fails.
    std::vector<std::string> heard;
    OrvexSupportAds::TapJopyOnConnectWarning = [&](const std::string& message) {
        heard.push_back("warning " + message);
    };
    OrvexSupportAds::TapJopyOnConnectFailed = [&](const std::string& message) { heard.push_back("failed " + message); };
    engine::OfferwallScript script = offerwall.Script();
    script.connect = engine::OfferwallConnectResult::Fails;
    script.connectMessage = "Invalid SDK key";
    offerwall.SetScript(script);
    StartAds();
    EXPECT_EQ(heard, (std::vector<std::string>{"failed Invalid SDK key"}));
    EXPECT_EQ(log().Messages(engine::LogLevel::Error), (std::vector<std::string>{"Invalid SDK key"}));

    script.connect = engine::OfferwallConnectResult::Warns;
    script.connectMessage = "Test device";
    offerwall.SetScript(script);
    // Connects on the network directly instead of through another login, which leaves only the
    // relay to observe.
    offerwall.Connect(kTapJoyKey, {kAdsId});
    // Cleared after Connect but before the step that delivers its result, so a line logged for the
    // warning would still be seen.
    log().Clear();
    Step(1, 0.0f);
    EXPECT_EQ(heard.back(), "warning Test device");
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(OrvexSupportAdsTest, GoneManagerHearsNoMoreNetworkEvents) {
    StartAds();
    // Destroys the object at once rather than at the end of a frame, so the instance is already
    // null on the next line.
    engine::DestroyImmediate(ads->gameObject());
    EXPECT_EQ(OrvexSupportAds::Instance(), nullptr);
    log().Clear();
    // Both networks live on and are made to report; a relay still attached would write its line
    // for the click.
    mediation.Raise(MediationEvent::InterstitialClicked);
    offerwall.Connect(kTapJoyKey, {kAdsId});
    Step(1, 0.0f);
    EXPECT_TRUE(log().Entries().empty());
}

}  // namespace
