/*
 * Checks the rules an ads adapter base applies between its callers, an ad SDK and a listener:
 * refusals by state or mask, reloads after failures, completion of shows and the fullscreen flag.
 * A test adapter records which SDK hooks run and when. Tests make a request, then call the Handle
 * methods by hand to play the network's events, and read the result from the recorded hooks, the
 * listener's calls, the probe's outcomes and the log. Waits are measured by stepping frames, not
 * by sleeping. Where set-up has already filled a record, the test clears it first.
 */
#include "framework/services/ads_adapter_base.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "tests/framework/services/test_ads_adapter.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ads_test::RecordingListener;
using ads_test::ShowProbe;
using ads_test::TestAdsAdapter;
using Mosskit::Ads::AdsAdapterBase;
using Mosskit::Ads::AdsAdapterConfig;
using Mosskit::Ads::AdsRevenueData;
using Mosskit::Ads::EAdsBannerPosition;
using Mosskit::Ads::EAdsType;
using Texts = std::vector<std::string>;

// Frames of a quarter second: every back-off and release delay is a whole number of them, so the
// real time of each call is exact.
constexpr float kQuarter = 0.25f;

// Serving all five kinds by default means that a refusal in a test comes from something that test
// changed.
constexpr EAdsType kAll = EAdsType::Inter | EAdsType::Banner | EAdsType::Reward | EAdsType::AOA | EAdsType::Native;

// Tests start from an initialised adapter that serves the whole mask and reports to the recording
// listener, so each body states just its departure from that.
class AdsAdapterBaseTest : public testing_support::WorldFixture {
protected:
    // The initialised flag is set by hand because Init leaves it alone, and requests are refused
    // while it is off. The listener can be passed here because member initialisers run before the
    // constructor body.
    AdsAdapterBaseTest() {
        adapter = Spawn<TestAdsAdapter>("Adapter");
        adapter->_adsTypeUse = kAll;
        adapter->SetIsInitialized(true);
        adapter->Init(AdsAdapterConfig(EAdsBannerPosition::BottomCenter, listener));
    }

    // The real times at which the hook ran, from the last `count` runs.
    std::vector<float> LastTimes(const std::string& hook, size_t count) const {
        std::vector<float> times;
        for (const auto& call : adapter->calls)
            if (call.hook == hook) times.push_back(call.realTime);
        // Cuts from the front, so the newest runs stay and keep their time order. With fewer runs
        // than count nothing is cut and the list is simply shorter.
        if (times.size() > count) times.erase(times.begin(), times.end() - static_cast<std::ptrdiff_t>(count));
        return times;
    }
    // Steps quarter-second frames until the hook has run once more; the seconds that took.
    float SecondsUntilNext(const std::string& hook) {
        // Runs recorded before this point form the baseline, so an earlier reload cannot end the
        // wait.
        const int before = adapter->Count(hook);
        const float start = engine::Time::RealtimeSinceStartup();
        // 1000 frames of 0.25 s make 250 s, well past the longest back-off of 64 s, so running out
        // of frames means the reload did not come.
        EXPECT_TRUE(StepUntil([&] { return adapter->Count(hook) > before; }, 1000, kQuarter)) << hook;
        // Reads the newest call as the awaited one, which holds as long as no other hook runs
        // after it in the same frame.
        return adapter->calls.back().realTime - start;
    }

    // Shared with the configuration given to Init; the fixture keeps its own reference so that
    // tests can read the calls, even after the adapter has been given another configuration.
    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    TestAdsAdapter* adapter = nullptr;
    ShowProbe probe;
};

// Both calls stop at the initialised check, hence the same error twice. The refused show still
// completes its request, with false and before the call returns, so a caller waiting for the
// outcome is not left hanging.
TEST_F(AdsAdapterBaseTest, UninitialisedAdapterRefusesReadinessAndCompletesAShowWithFalse) {
    adapter->SetIsInitialized(false);
    log().Clear();

    EXPECT_FALSE(adapter->IsInterReady());
    adapter->ShowReward(probe.Request());

    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              (Texts{"[Adapter] Adapter didn't initialize", "[Adapter] Adapter didn't initialize"}));
    EXPECT_EQ(probe.outcomes, std::vector<bool>{false});
    EXPECT_TRUE(adapter->calls.empty());
    EXPECT_FALSE(adapter->IsFullscreenAdShowing());
}

TEST_F(AdsAdapterBaseTest, RequestForAKindTheMaskLacksIsRefusedWithThatKindsError) {
    struct Case {
        EAdsType kind;
        std::function<void(AdsAdapterBase&)> request;
        const char* error;
    };
    const Case cases[] = {
        {EAdsType::Inter, [](auto& a) { a.LoadInter(); }, "[Adapter] Adapter doesn't handle Inter"},
        {EAdsType::Reward, [](auto& a) { a.LoadReward(); }, "[Adapter] Adapter doesn't handle Reward"},
        {EAdsType::Banner, [](auto& a) { a.LoadBanner(); }, "[Adapter] Adapter doesn't handle Banner"},
        {EAdsType::Banner, [](auto& a) { a.ShowBanner(); }, "[Adapter] Adapter doesn't handle Banner"},
        {EAdsType::AOA, [](auto& a) { a.LoadAOA(); }, "[Adapter] Adapter doesn't handle AOA"},
        {EAdsType::AOA, [](auto& a) { a.ShowAOA(); }, "[Adapter] Adapter doesn't handle AOA"},
        {EAdsType::Native, [](auto& a) { a.LoadNativeAd(); }, "[Adapter] Adapter doesn't handle Native"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Takes one bit out and leaves the other four: in the Inter rows the adapter still serves
        // Banner, Reward, AOA and Native. The refusal can then come only from the missing kind.
        adapter->_adsTypeUse = static_cast<EAdsType>(static_cast<int32_t>(kAll) & ~static_cast<int32_t>(c.kind));
        adapter->calls.clear();
        log().Clear();

        c.request(*adapter);

        EXPECT_EQ(log().Messages(engine::LogLevel::Error), Texts{c.error});
        // No hook ran, so the mask is checked before the SDK is even asked about readiness, which
        // ShowAOA otherwise does first.
        EXPECT_TRUE(adapter->calls.empty());
    }
}

TEST_F(AdsAdapterBaseTest, ReadinessAnswersTheHookOfItsKind) {
    // Two kinds answer false and two true, so that an answer taken from a neighbouring kind would
    // show in the results as well as in the hook names.
    adapter->interReady = false;
    adapter->aoaReady = false;

    EXPECT_FALSE(adapter->IsInterReady());
    EXPECT_TRUE(adapter->IsRewardReady());
    EXPECT_FALSE(adapter->IsAOAReady());
    EXPECT_TRUE(adapter->IsNativeAdReady());
    EXPECT_EQ(adapter->Hooks(), (Texts{"IsInterReadySDK", "IsRewardReadySDK", "IsAOAReadySDK", "IsNativeAdReadySDK"}));
}

// The wait is 2 to the power of the failures in a row: the first gives 2 s, the sixth 64 s, and
// the seventh would give 128 s but is held at 64 s. The sums stay exact in float because they are
// multiples of a quarter, so the waits can be compared with plain equality.
TEST_F(AdsAdapterBaseTest, LoadFailuresReloadAfterADoublingWaitCappedAtSixtyFourSecondsUntilASuccess) {
    struct Kind {
        const char* load;
        std::function<void(TestAdsAdapter&)> fail;
        std::function<void(TestAdsAdapter&)> succeed;
    };
    const Kind kinds[] = {
        {"LoadInterSDK", [](auto& a) { a.HandleInterLoadFailed("no fill"); }, [](auto& a) { a.HandleInterLoaded(); }},
        {"LoadAOASDK", [](auto& a) { a.HandleAOALoadFailed("no fill"); }, [](auto& a) { a.HandleAOALoaded(); }},
        {"LoadNativeAdSDK", [](auto& a) { a.HandleNativeAdLoadFailed("no fill"); },
         [](auto& a) { a.HandleNativeAdLoaded(); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.load);
        std::vector<float> waits;
        for (int failure = 0; failure < 7; ++failure) {
            kind.fail(*adapter);
            // Waiting for the reload before failing again matters: a failure during the wait would
            // replace the pending reload instead of following it.
            waits.push_back(SecondsUntilNext(kind.load));
        }
        EXPECT_EQ(waits, (std::vector<float>{2, 4, 8, 16, 32, 64, 64}));

        // One success puts the count back, so the next failure waits 2 s again and not 64 s. This
        // holds for the native kind too, although without a facade its loaded event is otherwise
        // dropped.
        kind.succeed(*adapter);
        kind.fail(*adapter);
        EXPECT_EQ(SecondsUntilNext(kind.load), 2.0f);
        kind.succeed(*adapter);
    }
}

// Rewarded ads differ from the three kinds above. Three failures wait 2, 4 and 8 s, and the fourth
// waits 16 s despite the success between them; a restarted count would give 2 s.
TEST_F(AdsAdapterBaseTest, RewardedSuccessDoesNotRestartTheFailureCount) {
    for (int failure = 0; failure < 3; ++failure) {
        adapter->HandleRewardLoadFailed("no fill");
        SecondsUntilNext("LoadRewardSDK");
    }
    adapter->HandleRewardAvailable();
    adapter->HandleRewardLoadFailed("no fill");

    EXPECT_EQ(SecondsUntilNext("LoadRewardSDK"), 16.0f);
}

// The failure plans a reload for 2 s. The explicit load comes at 1 s and runs the hook at once;
// the 10 s stepped afterwards would reveal the planned one as a second run.
TEST_F(AdsAdapterBaseTest, ExplicitLoadCancelsThePendingReload) {
    adapter->HandleInterLoadFailed("no fill");
    Step(4, kQuarter);
    adapter->LoadInter();
    Step(40, kQuarter);

    EXPECT_EQ(adapter->Count("LoadInterSDK"), 1);
}

// The second failure raises the count to two, so its 4 s wait replaces the first one's 2 s. Up to
// five times are requested though one is expected, so that a surviving first reload would appear
// as an extra 2.0.
TEST_F(AdsAdapterBaseTest, SecondFailureWhileAReloadWaitsLeavesOneReload) {
    adapter->HandleInterLoadFailed("no fill");
    adapter->HandleInterLoadFailed("no fill");
    Step(40, kQuarter);

    EXPECT_EQ(LastTimes("LoadInterSDK", 5), std::vector<float>{4.0f});
}

TEST_F(AdsAdapterBaseTest, RewardedCloseCompletesWithWhetherTheRewardCame) {
    adapter->ShowReward(probe.Request());
    // Receiving the reward only marks it as earned; the request completes at the close. The second
    // show gets false, so the mark does not carry over from one show to the next.
    adapter->HandleRewardRecieved();
    adapter->HandleRewardHidden();
    // 1.25 s is past the one-second release, so the second show starts with the fullscreen flag
    // down.
    Step(5, kQuarter);
    adapter->ShowReward(probe.Request());
    adapter->HandleRewardHidden();

    EXPECT_EQ(probe.outcomes, (std::vector<bool>{true, false}));
    EXPECT_EQ(adapter->Count("ShowRewardSDK"), 2);
    EXPECT_EQ(adapter->Count("LoadRewardSDK"), 0);  // a rewarded close loads nothing
}

// Readiness is asked before the show hook runs. The close completes the request and starts the
// next load without waiting for a frame, and the listener hears of the request but not of the
// close.
TEST_F(AdsAdapterBaseTest, InterstitialCloseCompletesWithTrueAndLoadsTheNext) {
    adapter->ShowInter(probe.Request());
    EXPECT_EQ(adapter->Hooks(), (Texts{"IsInterReadySDK", "ShowInterSDK"}));
    EXPECT_TRUE(adapter->IsFullscreenAdShowing());

    adapter->HandleInterHidden();

    EXPECT_EQ(probe.outcomes, std::vector<bool>{true});
    EXPECT_EQ(adapter->Count("LoadInterSDK"), 1);
    EXPECT_EQ(listener->calls, Texts{"OnRequestShowInter"});
}

// Having no ad is treated as an ordinary answer: the caller gets false, and nothing is logged at
// any level.
TEST_F(AdsAdapterBaseTest, ShowWithNothingReadyCompletesWithFalseWithoutAnErrorOrTheFlag) {
    adapter->interReady = false;
    log().Clear();

    adapter->ShowInter(probe.Request());

    EXPECT_EQ(probe.outcomes, std::vector<bool>{false});
    EXPECT_TRUE(log().Entries().empty());
    EXPECT_FALSE(adapter->IsFullscreenAdShowing());
    EXPECT_EQ(adapter->Count("ShowInterSDK"), 0);
}

// An adapter holds one interstitial request at a time. The newer one displaces the older, which is
// completed with false on the spot, and the later close settles just the newer one, so neither
// request completes twice.
TEST_F(AdsAdapterBaseTest, SecondShowWhilePendingCompletesTheFirstWithFalse) {
    ShowProbe second;
    adapter->ShowInter(probe.Request());

    adapter->ShowInter(second.Request());
    EXPECT_EQ(probe.outcomes, std::vector<bool>{false});
    adapter->HandleInterHidden();

    EXPECT_EQ(probe.outcomes, std::vector<bool>{false});
    EXPECT_EQ(second.outcomes, std::vector<bool>{true});
}

TEST_F(AdsAdapterBaseTest, DisplayFailuresCompleteWithFalseAndOnlyTheInterstitialReloads) {
    ShowProbe reward;
    adapter->ShowInter(probe.Request());
    adapter->ShowReward(reward.Request());
    // The two shows have already called the listener, so its record is emptied to leave only what
    // the failures cause.
    listener->calls.clear();
    log().Clear();

    adapter->HandleInterDisplayFailed("timeout");
    adapter->HandleRewardDisplayFailed("timeout");

    EXPECT_EQ(probe.outcomes, std::vector<bool>{false});
    EXPECT_EQ(reward.outcomes, std::vector<bool>{false});
    EXPECT_EQ(adapter->Count("LoadInterSDK"), 1);
    EXPECT_EQ(adapter->Count("LoadRewardSDK"), 0);
    // The kinds differ here: a failed rewarded display is passed to the listener, while a failed
    // interstitial display is logged and followed by a load.
    EXPECT_EQ(listener->calls, Texts{"OnRewardDisplayFailed"});
    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              (Texts{"HandleInterDisplayFailed error:timeout", "HandleRewardDisplayFailed error:timeout"}));
}

// Counting from the first close, the second one at 0.5 s moves the release from 1.0 s to 1.5 s. At
// 1.25 s the flag is therefore still up, and one more frame drops it.
TEST_F(AdsAdapterBaseTest, FullscreenFlagClearsOneSecondAfterTheLastClose) {
    adapter->ShowInter(probe.Request());
    adapter->HandleInterHidden();
    Step(2, kQuarter);
    adapter->DelayResetIsFullscreenAdShowing();  // a second close half-way starts the second over

    Step(3, kQuarter);
    EXPECT_TRUE(adapter->IsFullscreenAdShowing());
    Step(1, kQuarter);
    EXPECT_FALSE(adapter->IsFullscreenAdShowing());
}

TEST_F(AdsAdapterBaseTest, FlagOfAShowNeverReportedClosedIsReleasedAfterTheTimeOutAndALateCloseStillCompletes) {
    adapter->ShowReward(probe.Request());
    // Stops one frame short, at 119.75 s, so that the next frame lands exactly on the 120 s limit.
    StepSeconds(AdsAdapterBase::kFullscreenShowTimeoutSeconds - kQuarter, kQuarter);
    EXPECT_TRUE(adapter->IsFullscreenAdShowing());

    Step(1, kQuarter);
    EXPECT_FALSE(adapter->IsFullscreenAdShowing());
    EXPECT_EQ(log().Messages(engine::LogLevel::Warning),
              Texts{"[Adapter] Fullscreen ad not reported closed after 120s"});
    // The time-out releases the flag but leaves the request pending. The late reward and close can
    // therefore still complete it, with true.
    EXPECT_TRUE(probe.outcomes.empty());

    adapter->HandleRewardRecieved();
    adapter->HandleRewardHidden();
    EXPECT_EQ(probe.outcomes, std::vector<bool>{true});
}

// The close plans a release for 1.0 s and the new show comes at 0.5 s. At 2.5 s the flag is still
// up, so the show must have cancelled that release; otherwise it would drop under a running ad.
TEST_F(AdsAdapterBaseTest, ShowFollowingACloseWithinItsSecondKeepsTheFlagOn) {
    adapter->ShowInter(probe.Request());
    adapter->HandleInterHidden();
    Step(2, kQuarter);
    adapter->ShowInter(probe.Request());
    Step(8, kQuarter);

    EXPECT_TRUE(adapter->IsFullscreenAdShowing());
}

// With nothing ready, ShowAOA turns into a load and does not show the ad later by itself; the
// caller has to ask again.
TEST_F(AdsAdapterBaseTest, ShowAOALoadsWhenNoneIsReadyAndShowsWhenOneIs) {
    adapter->aoaReady = false;
    adapter->ShowAOA();
    EXPECT_EQ(adapter->Hooks(), (Texts{"IsAOAReadySDK", "LoadAOASDK"}));
    EXPECT_FALSE(adapter->IsFullscreenAdShowing());

    adapter->aoaReady = true;
    adapter->calls.clear();
    adapter->ShowAOA();
    EXPECT_EQ(adapter->Hooks(), (Texts{"IsAOAReadySDK", "ShowAOASDK"}));
    EXPECT_TRUE(adapter->IsFullscreenAdShowing());

    adapter->HandleAOAHidden();
    // The hooks were cleared before the second ShowAOA, so this one load comes from the close.
    EXPECT_EQ(adapter->Count("LoadAOASDK"), 1);
    Step(4, kQuarter);
    EXPECT_FALSE(adapter->IsFullscreenAdShowing());
}

// Rows run in order on one adapter, and no frame is stepped, so the reloads planned by the load
// failures do not run in between and disturb later rows.
TEST_F(AdsAdapterBaseTest, NetworkEventsLogAndReachTheListenerAsEachEntryPointSays) {
    struct Case {
        const char* why;
        std::function<void(TestAdsAdapter&)> event;
        Texts listenerCalls;
        const char* error;    // "" when none
        const char* context;  // of the error line
    };
    // The unit text "unit-7" reappears in the listener's recorded call, which shows that the
    // revenue record itself reaches the listener.
    const AdsRevenueData revenue("AppLovin", "Source", "unit-7", "INTER", 0.01, "USD", "place", "exact", "VN",
                                 std::nullopt, EAdsType::Inter);
    const Case cases[] = {
        {"inter loaded", [](auto& a) { a.HandleInterLoaded(); }, {"OnInterLoaded"}, "", ""},
        {"inter load failed",
         [](auto& a) { a.HandleInterLoadFailed("e1"); },
         {"OnInterLoadFailed"},
         "HandleInterLoadFailed error:e1",
         "Adapter"},
        {"inter clicked", [](auto& a) { a.HandleInterClicked(); }, {"OnInterClicked"}, "", ""},
        {"inter displayed", [](auto& a) { a.HandleInterDisplayed(); }, {"OnInterDisplayed"}, "", ""},
        {"reward available", [](auto& a) { a.HandleRewardAvailable(); }, {"OnRewardLoaded"}, "", ""},
        {"reward load failed",
         [](auto& a) { a.HandleRewardLoadFailed("e2"); },
         {"OnRewardLoadFailed"},
         "HandleRewardLoadFailed error:e2",
         "Adapter"},
        {"reward clicked", [](auto& a) { a.HandleRewardClicked(); }, {"OnRewardClicked"}, "", ""},
        {"reward displayed", [](auto& a) { a.HandleRewardDisplayed(); }, {"OnRewardDisplayed"}, "", ""},
        {"reward received", [](auto& a) { a.HandleRewardRecieved(); }, {"OnRewardRecieved"}, "", ""},
        {"reward hidden", [](auto& a) { a.HandleRewardHidden(); }, {}, "", ""},
        {"banner load failed",
         [](auto& a) { a.HandleBannerLoadFailed("e3"); },
         {},
         "HandleBannerLoadFailed error:e3",
         "Adapter"},
        {"AOA loaded", [](auto& a) { a.HandleAOALoaded(); }, {}, "", ""},
        {"AOA load failed",
         [](auto& a) { a.HandleAOALoadFailed("e4"); },
         {},
         "HandleAOALoadFailed error:e4",
         "Adapter"},
        {"AOA displayed", [](auto& a) { a.HandleAOADisplayed(); }, {"OnAOADisplayed"}, "", ""},
        {"AOA display failed",
         [](auto& a) { a.HandleAOADisplayFailed("e5"); },
         {},
         "HandleAOADisplayFailed error:e5",
         ""},
        {"native load failed",
         [](auto& a) { a.HandleNativeAdLoadFailed("e6"); },
         {},
         "HandleNativeLoadFailed error:e6",
         "Adapter"},
        {"revenue paid", [&](auto& a) { a.HandleAdsRevenuePaid(revenue); }, {"OnAdsRevenuePaid unit-7"}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        listener->calls.clear();
        log().Clear();

        c.event(*adapter);

        EXPECT_EQ(listener->calls, c.listenerCalls);
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty());
        } else {
            // A fatal assertion, because the next line reads the first log entry and needs one to
            // exist. It also relies on the error being the first thing the event logs.
            ASSERT_EQ(log().Messages(engine::LogLevel::Error), Texts{c.error});
            EXPECT_EQ(log().Entries().front().context, c.context);
        }
    }
}

// A second Init with a default configuration takes the listener away. Events must then skip the
// notification yet still complete the request.
TEST_F(AdsAdapterBaseTest, EventsWithoutAListenerOnlyDoTheirOwnWork) {
    adapter->Init(AdsAdapterConfig());
    adapter->ShowInter(probe.Request());
    adapter->HandleInterDisplayed();
    adapter->HandleInterHidden();

    EXPECT_EQ(probe.outcomes, std::vector<bool>{true});
    EXPECT_TRUE(listener->calls.empty());
}

// This fixture creates no AdsManager, which is what normally announces a native ad, so the adapter
// logs an error and carries on.
TEST_F(AdsAdapterBaseTest, NativeAdLoadedWithoutAFacadeIsLoggedAndDropped) {
    log().Clear();

    adapter->HandleNativeAdLoaded();

    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              Texts{"[Adapter] Native ad loaded without an AdsManager to announce it"});
}

// Init stores the configuration without declaring the adapter ready; that is left to
// SetIsInitialized. Because the flag stays off, Init may be called again, and the last
// configuration wins.
TEST_F(AdsAdapterBaseTest, InitKeepsTheAdapterUninitialisedAndAgainReplacesTheConfiguration) {
    auto* fresh = Spawn<TestAdsAdapter>("Fresh");
    fresh->Init(AdsAdapterConfig(EAdsBannerPosition::TopLeft));
    fresh->Init(AdsAdapterConfig(EAdsBannerPosition::CenterRight));

    EXPECT_FALSE(fresh->IsInitialized());
    EXPECT_EQ(fresh->BannerPosition(), EAdsBannerPosition::CenterRight);
}

}  // namespace
