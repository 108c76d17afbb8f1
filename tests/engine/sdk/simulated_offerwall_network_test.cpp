/*
 * Checks the simulated offerwall network from connecting to dismissing content. Connect and
 * request answer through events after a scripted latency, counted in stepped frames, and content
 * can be requested with success only once connected. Each placement event is raised on the
 * placement and then on the network, and the fixture writes both into one list under different
 * prefixes to make their order visible. A show uses up the placement's content and ends by script
 * or by command.
 */
#include "engine/sdk/simulated_offerwall_network.h"

#include "tests/support/world_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::OfferwallConnectResult;
using engine::OfferwallPlacement;
using engine::OfferwallScript;
using engine::SimulatedOfferwallNetwork;

class SimulatedOfferwallNetworkTest : public testing_support::WorldFixture {
protected:
    // Network events are heard in every test. Placement events are heard only where a test passes
    // its placement to Listen, so the other tests expect "network" lines alone.
    SimulatedOfferwallNetworkTest() {
        network.ConnectSucceeded.Add([this] { heard.push_back("ConnectSucceeded"); });
        network.ConnectWarning.Add([this](std::string message) { heard.push_back("ConnectWarning " + message); });
        network.ConnectFailed.Add([this](std::string message) { heard.push_back("ConnectFailed " + message); });
        Listen(network.RequestSucceeded, network.RequestFailed, network.ContentReady, network.ContentShown,
               network.ContentDismissed, "network ");
    }

    // Records the five placement events, each under `prefix`.
    void Listen(engine::Event<OfferwallPlacement&>& requestSucceeded, engine::Event<OfferwallPlacement&>& requestFailed,
                engine::Event<OfferwallPlacement&>& contentReady, engine::Event<OfferwallPlacement&>& contentShown,
                engine::Event<OfferwallPlacement&>& contentDismissed, std::string prefix) {
        // Prefix and name are captured by value, since the handlers run long after this call has
        // returned.
        auto add = [this, prefix](engine::Event<OfferwallPlacement&>& event, std::string name) {
            event.Add([this, prefix, name](OfferwallPlacement& placement) {
                heard.push_back(prefix + name + " " + placement.Name());
            });
        };
        add(requestSucceeded, "RequestSucceeded");
        add(requestFailed, "RequestFailed");
        add(contentReady, "ContentReady");
        add(contentShown, "ContentShown");
        add(contentDismissed, "ContentDismissed");
    }
    void Listen(OfferwallPlacement& placement) {
        Listen(placement.RequestSucceeded, placement.RequestFailed, placement.ContentReady, placement.ContentShown,
               placement.ContentDismissed, "placement ");
    }

    // A network that answers in the next frame.
    void ScriptPromptly(OfferwallScript script = {}) {
        // Both latencies are overwritten whatever the caller set; the other fields are kept. The
        // script is taken by value, so the caller's own copy does not change.
        script.connectLatencySeconds = 0.0;
        script.requestLatencySeconds = 0.0;
        network.SetScript(script);
    }
    // Needs ScriptPromptly first: the single step only completes the connection when there is no
    // latency. Clearing the list afterwards lets tests expect just their own events.
    void ConnectNow() {
        network.Connect("key", {"user"});
        Step();
        heard.clear();
    }

    SimulatedOfferwallNetwork& network = SimulatedOfferwallNetwork::Current();
    std::vector<std::string> heard;
};

TEST_F(SimulatedOfferwallNetworkTest, ConnectAnswersAfterItsLatencyAndAWarningStillConnects) {
    OfferwallScript script;
    script.connect = OfferwallConnectResult::Fails;
    script.connectMessage = "no key";
    script.connectLatencySeconds = 1.0;
    network.SetScript(script);
    network.Connect("", {"user-1"});
    // Nine frames of 0.1 s stop just short of the one second latency; the next frame reaches it.
    StepSeconds(0.9f, 0.1f);
    EXPECT_TRUE(heard.empty());
    Step(1, 0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"ConnectFailed no key"}));
    EXPECT_FALSE(network.IsConnected());

    script.connect = OfferwallConnectResult::Warns;
    script.connectMessage = "test mode";
    // The same script object is changed and set again, so the latency of one second still holds
    // for the second attempt.
    network.SetScript(script);
    network.Connect("key", {"user-1"});
    StepSeconds(1.0f, 0.1f);
    EXPECT_EQ(heard.back(), "ConnectWarning test mode");
    // A warning counts as a connection, unlike the failure before it.
    EXPECT_TRUE(network.IsConnected());

    const auto connects = network.Calls("Connect");
    ASSERT_EQ(connects.size(), 2u);
    EXPECT_EQ(connects[1].args, (std::vector<std::string>{"key", "user-1"}));
    // Nine frames and one more came before the second call, hence frame 10.
    EXPECT_EQ(connects[1].frame, 10);
}

TEST_F(SimulatedOfferwallNetworkTest, RequestBeforeTheConnectionFails) {
    ScriptPromptly();
    auto placement = network.CreatePlacement("offerwall");
    // Connect was never called. The request is still accepted and its failure arrives as an event
    // in the next frame.
    network.RequestContent(placement);
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"network RequestFailed offerwall"}));
}

TEST_F(SimulatedOfferwallNetworkTest, PlacementHandlersRunBeforeTheNetworksThroughAWholeShow) {
    OfferwallScript script;
    script.dismissAfterFrames = 3;
    ScriptPromptly(script);
    ConnectNow();
    auto placement = network.CreatePlacement("offerwall");
    // From here on each placement event is recorded twice, once from the placement and once from
    // the network.
    Listen(*placement);
    network.RequestContent(placement);
    Step();
    EXPECT_TRUE(placement->IsContentAvailable());
    network.ShowContent(placement);
    // The content is used up by the call itself, before ContentShown is heard.
    EXPECT_FALSE(placement->IsContentAvailable());
    // The content is shown in this frame, and the three frames to dismissal count from here: two
    // more leave it open, the third closes it.
    Step();
    Step(2);
    // Six lines are RequestSucceeded, ContentReady and ContentShown, each heard from both sides.
    EXPECT_EQ(heard.size(), 6u);  // not dismissed yet
    Step();
    EXPECT_EQ(heard,
              (std::vector<std::string>{"placement RequestSucceeded offerwall", "network RequestSucceeded offerwall",
                                        "placement ContentReady offerwall", "network ContentReady offerwall",
                                        "placement ContentShown offerwall", "network ContentShown offerwall",
                                        "placement ContentDismissed offerwall", "network ContentDismissed offerwall"}));
}

TEST_F(SimulatedOfferwallNetworkTest, CommandedDismissComesOnceEvenBeforeTheScriptedOne) {
    OfferwallScript script;
    script.dismissAfterFrames = 5;
    ScriptPromptly(script);
    ConnectNow();
    auto placement = network.CreatePlacement("offerwall");
    EXPECT_FALSE(network.DismissContent());  // nothing on screen
    network.RequestContent(placement);
    Step();
    network.ShowContent(placement);
    Step();
    heard.clear();
    // Dismissed ahead of the five scripted frames.
    EXPECT_TRUE(network.DismissContent());
    // Ten frames run well past the scripted dismissal, so a second event would show up in the
    // list.
    Step(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"network ContentDismissed offerwall"}));
}

TEST_F(SimulatedOfferwallNetworkTest, RequestWithoutContentSucceedsAndLeavesNothingToShow) {
    OfferwallScript script;
    script.contentAvailable = false;
    // No scripted dismissal at all, so nothing but the request can add to the list.
    script.dismissAfterFrames.reset();
    ScriptPromptly(script);
    ConnectNow();
    auto placement = network.CreatePlacement("offerwall");
    network.RequestContent(placement);
    Step();
    EXPECT_FALSE(placement->IsContentAvailable());
    // With no content the show raises no event, neither shown nor failed, but the call is still
    // recorded.
    network.ShowContent(placement);
    Step(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"network RequestSucceeded offerwall"}));
    EXPECT_EQ(network.Calls("ShowContent").size(), 1u);
}

TEST_F(SimulatedOfferwallNetworkTest, FailedRequestFindsNoContent) {
    OfferwallScript script;
    script.requestSucceeds = false;
    ScriptPromptly(script);
    ConnectNow();
    auto placement = network.CreatePlacement("offerwall");
    Listen(*placement);
    network.RequestContent(placement);
    Step();
    // A failed request ends there: no ContentReady follows, and the placement again hears it
    // before the network.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"placement RequestFailed offerwall", "network RequestFailed offerwall"}));
}

}  // namespace
