/*
 * Runs the simulated ad network on the world's clock and checks what it raises, and when. A script
 * sets the latency and outcome of loads and what a show plays; the network queues the resulting
 * events and delivers them as frames are stepped, never inside the call that caused them. The
 * fixture listens to the network's events and stamps each with the real time, so tests compare
 * names and times together. Shows need a loaded ad, so most tests load and step before they show.
 */
#include "engine/sdk/simulated_mediation_network.h"

#include "tests/support/world_fixture.h"

#include <string>
#include <vector>

namespace {

using engine::AdShowScript;
using engine::MediationEvent;
using engine::MediationScript;
using engine::SimulatedLoad;
using engine::SimulatedMediationNetwork;

// Every event the network raises, with the real time it arrived at.
struct Heard {
    std::string event;
    double at = 0.0;
    bool operator==(const Heard&) const = default;
};

class SimulatedMediationNetworkTest : public testing_support::WorldFixture {
protected:
    SimulatedMediationNetworkTest() {
        // Wraps one event without arguments so that it lands in heard under the given name. The
        // name is kept as a pointer, which is fine for the string literals passed below.
        auto listen = [this](engine::Event<>& event, const char* name) {
            event.Add([this, name] { heard.push_back({name, world().GetClock().realTime}); });
        };
        listen(network.InitializationCompleted, "InitializationCompleted");
        listen(network.BannerLoaded, "BannerLoaded");
        // This event carries an error text, so it cannot go through listen; the text is joined to
        // the name to let tests compare both at once.
        network.BannerLoadFailed.Add([this](std::string error) {
            heard.push_back({"BannerLoadFailed " + error, world().GetClock().realTime});
        });
        listen(network.BannerScreenDismissed, "BannerScreenDismissed");
        listen(network.RewardedVideoOpened, "RewardedVideoOpened");
        listen(network.RewardedVideoClosed, "RewardedVideoClosed");
        listen(network.RewardedVideoAvailable, "RewardedVideoAvailable");
        listen(network.RewardedVideoUnavailable, "RewardedVideoUnavailable");
        listen(network.RewardedVideoShowFailed, "RewardedVideoShowFailed");
        listen(network.RewardedVideoRewarded, "RewardedVideoRewarded");
        listen(network.InterstitialReady, "InterstitialReady");
        listen(network.InterstitialLoadFailed, "InterstitialLoadFailed");
        listen(network.InterstitialOpened, "InterstitialOpened");
        listen(network.InterstitialShowSucceeded, "InterstitialShowSucceeded");
        listen(network.InterstitialShowFailed, "InterstitialShowFailed");
        listen(network.InterstitialClosed, "InterstitialClosed");
    }

    // Frames of 0.1 s keep the times exact enough to compare with a small tolerance.
    static constexpr float kStep = 0.1f;
    static constexpr double kTolerance = 1e-4;  // float frame deltas summed into the real clock

    // Names must match exactly and in order, times only within the tolerance. The size check
    // leaves this helper early to keep the indexing in range, but the calling test carries on.
    void ExpectHeard(const std::vector<Heard>& expected) {
        ASSERT_EQ(heard.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(heard[i].event, expected[i].event) << i;
            EXPECT_NEAR(heard[i].at, expected[i].at, kTolerance) << expected[i].event;
        }
    }

    SimulatedMediationNetwork& network = SimulatedMediationNetwork::Current();
    std::vector<Heard> heard;
};

TEST_F(SimulatedMediationNetworkTest, LoadIsReadyAfterItsLatencyAndNeverInsideTheCall) {
    MediationScript script;
    script.rewardedVideoLoad.latencySeconds = 2.0;
    script.interstitialLoad.latencySeconds = 0.0;
    network.SetScript(script);

    network.LoadRewardedVideo();
    network.LoadInterstitial();
    // Zero latency still does not mean immediate: the interstitial becomes ready in the next
    // frame.
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(network.IsInterstitialReady());

    Step(1, kStep);
    EXPECT_TRUE(network.IsInterstitialReady());
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    // This brings the clock to 0.1 + 1.8 = 1.9 s, one frame short of the video's 2.0 s.
    StepSeconds(1.8f, kStep);
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    Step(1, kStep);
    EXPECT_TRUE(network.IsRewardedVideoAvailable());
    ExpectHeard({{"InterstitialReady", 0.1}, {"RewardedVideoAvailable", 2.0}});
}

TEST_F(SimulatedMediationNetworkTest, EveryCallIsRecordedWithItsFrameAndTime) {
    // Three frames of 0.1 s first, so the recorded frame and time are not simply zero.
    Step(3, kStep);
    network.SetUserId("ads-1");
    network.Init("app-key", {engine::AdUnit::RewardedVideo, engine::AdUnit::Banner});
    network.LoadBanner(engine::kStandardBanner, 2);
    network.OnPause(true);

    // Arguments are recorded as text: ad units by name, the banner size as width x height, a flag
    // as "true".
    const auto& calls = network.Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].name, "SetUserId");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"ads-1"}));
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"app-key", "RewardedVideo", "Banner"}));
    EXPECT_EQ(calls[2].args, (std::vector<std::string>{"320x50", "2"}));
    EXPECT_EQ(calls[3].args, (std::vector<std::string>{"true"}));
    // Recording a call does not advance the clock, so the last call still carries frame 3 and 0.3
    // s.
    EXPECT_EQ(calls[3].frame, 3);
    EXPECT_NEAR(calls[3].realTime, 0.3, kTolerance);
    EXPECT_EQ(network.Calls("Init").size(), 1u);
}

// Two calls come before completion and one after it; both the pending and the finished state must
// swallow the repeat. Each call is still recorded.
TEST_F(SimulatedMediationNetworkTest, InitializationCompletesOnceHoweverOftenInitIsCalled) {
    network.Init("reward-key", {engine::AdUnit::RewardedVideo});
    network.Init("interstitial-key", {engine::AdUnit::Interstitial});
    Step(3, kStep);
    network.Init("banner-key", {engine::AdUnit::Banner});
    Step(3, kStep);
    ExpectHeard({{"InitializationCompleted", 0.1}});
    EXPECT_EQ(network.Calls("Init").size(), 3u);
}

TEST_F(SimulatedMediationNetworkTest, ShowScriptsRaiseTheirEventsInOrderAtTheirTimes) {
    struct Case {
        const char* why;
        AdShowScript show;
        bool rewarded;
        std::vector<Heard> expected;  // seconds after the show was asked for
    };
    // Times count from the show call. What a show raises straight away is expected at 0.1, since
    // the next frame is the earliest it can arrive. The last case lists its events directly as
    // pairs of event and seconds, a sequence with a repeated reward.
    const std::vector<Case> cases = {
        {"watched to the end",
         AdShowScript::RewardedVideoWatched(0.5, 0.8),
         true,
         {{"RewardedVideoOpened", 0.1}, {"RewardedVideoRewarded", 0.5}, {"RewardedVideoClosed", 0.8}}},
        {"closed without reward",
         AdShowScript::RewardedVideoClosedWithoutReward(0.3),
         true,
         {{"RewardedVideoOpened", 0.1}, {"RewardedVideoClosed", 0.3}}},
        {"reward after close",
         AdShowScript::RewardedVideoRewardAfterClose(0.3, 0.6),
         true,
         {{"RewardedVideoOpened", 0.1}, {"RewardedVideoClosed", 0.3}, {"RewardedVideoRewarded", 0.6}}},
        {"rewarded show failed", AdShowScript::RewardedVideoShowFailed(), true, {{"RewardedVideoShowFailed", 0.1}}},
        {"interstitial shown",
         AdShowScript::InterstitialShown(0.4),
         false,
         {{"InterstitialOpened", 0.1}, {"InterstitialShowSucceeded", 0.1}, {"InterstitialClosed", 0.4}}},
        {"interstitial show failed", AdShowScript::InterstitialShowFailed(), false, {{"InterstitialShowFailed", 0.1}}},
        {"interstitial closed without a show event",
         AdShowScript::InterstitialClosedWithoutShowEvent(0.2),
         false,
         {{"InterstitialOpened", 0.1}, {"InterstitialClosed", 0.2}}},
        {"the reward reported twice",
         {{{MediationEvent::RewardedVideoRewarded, 0.2}, {MediationEvent::RewardedVideoRewarded, 0.2}}},
         true,
         {{"RewardedVideoRewarded", 0.2}, {"RewardedVideoRewarded", 0.2}}},
    };
    MediationScript script;
    // Without latency a single step is enough to have an ad ready in each case.
    script.rewardedVideoLoad.latencySeconds = 0.0;
    script.interstitialLoad.latencySeconds = 0.0;
    network.SetScript(script);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        c.rewarded ? network.LoadRewardedVideo() : network.LoadInterstitial();
        Step(1, kStep);
        // Drops the ready event of the load, leaving only what the show raises.
        heard.clear();
        // The clock runs on from case to case, so the start is taken off the recorded times
        // afterwards.
        const double start = world().GetClock().realTime;
        if (c.rewarded) {
            // Queued before the show, because the show picks up its script when it is called.
            network.QueueRewardedVideoShow(c.show);
            network.ShowRewardedVideo();
        } else {
            network.QueueInterstitialShow(c.show);
            network.ShowInterstitial();
        }
        // Longer than the longest script, 0.8 s: stray late events are caught here and nothing
        // spills into the next case.
        StepSeconds(1.5f, kStep);
        for (auto& entry : heard) entry.at -= start;
        ExpectHeard(c.expected);
    }
}

TEST_F(SimulatedMediationNetworkTest, ShowWithoutALoadedAdFailsAndAShowUsesTheAdUp) {
    // Nothing has been loaded, so both shows fail, but through the usual event in the next frame
    // and not by a return value.
    network.ShowRewardedVideo();
    network.ShowInterstitial();
    Step(1, kStep);
    ExpectHeard({{"RewardedVideoShowFailed", 0.1}, {"InterstitialShowFailed", 0.1}});

    MediationScript script;
    script.rewardedVideoLoad.latencySeconds = 0.0;
    network.SetScript(script);
    network.LoadRewardedVideo();
    Step(1, kStep);
    network.ShowRewardedVideo();
    // The ad is used up when the show is called, not when it closes.
    EXPECT_FALSE(network.IsRewardedVideoAvailable());
    // Removes the earlier failures and the ready event. The first show has delivered nothing yet,
    // so its events are still to come.
    heard.clear();
    network.ShowRewardedVideo();
    StepSeconds(2.0f, kStep);
    std::vector<std::string> events;
    for (const auto& entry : heard) events.push_back(entry.event);
    // The second show fails at once, beside the first as the default script plays it.
    EXPECT_EQ(events, (std::vector<std::string>{"RewardedVideoOpened", "RewardedVideoShowFailed",
                                                "RewardedVideoRewarded", "RewardedVideoClosed"}));
}

TEST_F(SimulatedMediationNetworkTest, QueuedShowsPlayInOrderThenTheScriptsOwn) {
    MediationScript script;
    script.interstitialLoad.latencySeconds = 0.0;
    // The script's own show fails, while the queued one closes; the last event of each round tells
    // which of the two was played.
    script.interstitialShow = AdShowScript::InterstitialShowFailed();
    network.SetScript(script);
    network.QueueInterstitialShow(AdShowScript::InterstitialClosedWithoutShowEvent(0.0));
    std::vector<std::string> last;
    // A show uses up its ad, so each round loads again. Round one takes the queued show, and round
    // two finds the queue empty and falls back to the script.
    for (int i = 0; i < 2; ++i) {
        network.LoadInterstitial();
        Step(1, kStep);
        heard.clear();
        network.ShowInterstitial();
        Step(2, kStep);
        last.push_back(heard.back().event);
    }
    EXPECT_EQ(last, (std::vector<std::string>{"InterstitialClosed", "InterstitialShowFailed"}));
}

TEST_F(SimulatedMediationNetworkTest, BannerLoadsFailsOrWaitsForItsCommand) {
    MediationScript script;
    script.bannerLoad = {SimulatedLoad::Fails, 0.2, "No fill from any network"};
    network.SetScript(script);
    network.LoadBanner(engine::kStandardBanner, 1);
    StepSeconds(0.5f, kStep);

    // A pending load gives no answer by itself; only Raise brings one.
    script.bannerLoad.outcome = SimulatedLoad::Pending;
    network.SetScript(script);
    network.LoadBanner(engine::kStandardBanner, 2);
    StepSeconds(1.0f, kStep);
    // After another whole second the earlier failure is still the only event.
    EXPECT_EQ(heard.size(), 1u);
    network.Raise(MediationEvent::BannerLoaded);
    network.Raise(MediationEvent::BannerScreenDismissed);
    // Raise queues as well: nothing is heard until the next step. By then the clock stands at 0.5
    // + 1.0 + 0.1 = 1.6 s, the time expected for both raised events.
    EXPECT_EQ(heard.size(), 1u);
    Step(1, kStep);
    ExpectHeard(
        {{"BannerLoadFailed No fill from any network", 0.2}, {"BannerLoaded", 1.6}, {"BannerScreenDismissed", 1.6}});
}

TEST_F(SimulatedMediationNetworkTest, EventsRaisedByAHandlerWaitForTheNextFrame) {
    MediationScript script;
    script.interstitialLoad.latencySeconds = 0.0;
    network.SetScript(script);
    // Added after the fixture's own listener, so it asks for the show while the ready event is
    // still being delivered.
    network.InterstitialReady.Add([this] { network.ShowInterstitial(); });
    network.LoadInterstitial();
    Step(1, kStep);
    ExpectHeard({{"InterstitialReady", 0.1}});
    Step(1, kStep);
    // Only the first new event is checked, as the default script decides how many share its frame.
    // The count is asserted first to keep heard[1] in range.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[1].event, "InterstitialOpened");
    EXPECT_NEAR(heard[1].at, 0.2, kTolerance);
}

TEST_F(SimulatedMediationNetworkTest, DefaultScriptLoadsVideosSoonAndPaysTheirReward) {
    // No script is set here, so load and show both run on the defaults. Only the order of events
    // is compared, not their times, which leaves the default timings free to change within the
    // stepped seconds.
    network.LoadRewardedVideo();
    StepSeconds(1.0f, kStep);
    ASSERT_TRUE(network.IsRewardedVideoAvailable());
    heard.clear();
    network.ShowRewardedVideo();
    StepSeconds(2.0f, kStep);
    std::vector<std::string> events;
    for (const auto& entry : heard) events.push_back(entry.event);
    EXPECT_EQ(events,
              (std::vector<std::string>{"RewardedVideoOpened", "RewardedVideoRewarded", "RewardedVideoClosed"}));
}

}  // namespace
