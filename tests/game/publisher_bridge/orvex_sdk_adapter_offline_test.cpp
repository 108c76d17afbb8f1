// The bridge's offline overlay, driven by the SDK's internet probe against the local backend
// server: time stops while the internet is lost and comes back at the scale it had.

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "framework/ui/base_ui_view.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "tests/game/publisher_bridge/bridge_fixture.h"

#include <gtest/gtest.h>

namespace {

using Orvex::SDK::OrvexSupport;

constexpr const char* kOverlay = "LoadingCircleConnectionMenu";

class OrvexSDKAdapterOfflineTest : public bridge_testing::BridgeFixture {
protected:
    // Lets the probe run until it has reported the internet as connected or not.
    void ProbeUntil(bool connected) {
        ASSERT_TRUE(StepVirtualUntil([&] { return OrvexSupport::IsInternetConnected() == connected; }, 12.0));
    }
};

TEST_F(OrvexSDKAdapterOfflineTest, LosingTheInternetStopsTimeUnderTheOverlayAndRegainingItRestoresTheScale) {
    ASSERT_TRUE(LogInThroughBridge());
    ProbeUntil(true);
    engine::Time::SetTimeScale(0.5f);  // the win sequence's slow motion

    server.SetProbeStatus(503);
    ProbeUntil(false);

    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    Mosskit::BaseUIView* overlay = nullptr;
    ASSERT_TRUE(ui->IsSpecificViewShown(kOverlay, overlay));

    server.SetProbeStatus(200);
    ProbeUntil(true);

    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(IsShown(kOverlay));
    // Parked, not destroyed: the next loss shows the same view.
    EXPECT_EQ(ui->Open(kOverlay), overlay);
}

TEST_F(OrvexSDKAdapterOfflineTest, EachHandlerActsOnlyWhenTheOverlayStateCallsForIt) {
    ASSERT_TRUE(LogInThroughBridge());
    engine::Time::SetTimeScale(0.5f);

    adapter->OnInternetConnected();  // nothing to restore
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);

    adapter->OnInternetDisconnected();
    adapter->OnInternetDisconnected();  // a second loss keeps the scale saved by the first
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);

    adapter->OnInternetConnected();
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(IsShown(kOverlay));
}

TEST_F(OrvexSDKAdapterOfflineTest, BeforeTheLoginALostInternetShowsNoOverlay) {
    ProbeUntil(true);
    server.SetProbeStatus(503);
    ProbeUntil(false);

    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(IsShown(kOverlay));
}

TEST_F(OrvexSDKAdapterOfflineTest, ADestroyedAdapterLeavesTheSdksActionsAndTheSaves) {
    const size_t connectedBefore = OrvexSupport::onInternetConnected().Count();
    const size_t disconnectedBefore = OrvexSupport::onInternetDisconnected().Count();
    ASSERT_TRUE(LogInThroughBridge());
    EXPECT_EQ(OrvexSupport::onInternetConnected().Count(), connectedBefore + 1);

    engine::Destroy(adapter->gameObject());
    Step(1, 0.0f);

    EXPECT_EQ(OrvexSupport::onInternetConnected().Count(), connectedBefore);
    EXPECT_EQ(OrvexSupport::onInternetDisconnected().Count(), disconnectedBefore);
    ASSERT_TRUE(saves->Save());
    EXPECT_TRUE(SentTo("PUT", "/api/v1/user").empty());
    // The record's money no longer reaches a gem mirror.
    OrvexSupport::GetUser()->onReLoadUser.Invoke();
}

}  // namespace
