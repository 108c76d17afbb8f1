/*
 * Tests the static entry points that a game calls for login, the user record, connection events
 * and banners. They hold up against a running SDK, so one fixture supplies the transport and local
 * server, and the other also starts the ads and reads the calls that reach the simulated mediation
 * network. Answers arrive only as frames are stepped, which lets the tests look at the state both
 * before and after an answer.
 */
#include "publisher_sdk/facade/orvex_support.h"

#include "engine/core/object.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "tests/publisher_sdk/ads/ads_fixture.h"
#include "tests/publisher_sdk/support/sdk_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Orvex::SDK::OrvexSupport;
using Orvex::SDK::Ads::OrvexBannerPosition;

class OrvexSupportTest : public sdk_testing::SdkFixture {};

class OrvexSupportBannerTest : public sdk_testing::AdsFixture {
protected:
    OrvexSupportBannerTest() { StartAds(); }

    // The mediation network's banner calls, each as its name and arguments.
    std::vector<std::string> BannerCalls() const {
        // Calls without "Banner" in their name are skipped, so other ad traffic does not disturb
        // the comparison. A call LoadBanner with the arguments 320x50 and 2 becomes "LoadBanner
        // 320x50 2".
        std::vector<std::string> calls;
        for (const auto& call : mediation.Calls()) {
            if (call.name.find("Banner") == std::string::npos) continue;
            std::string line = call.name;
            for (const auto& arg : call.args) line += " " + arg;
            calls.push_back(line);
        }
        return calls;
    }
    // Leaves a banner on display and an empty call list, so that a test sees just the calls it
    // causes afterwards. The step of zero seconds runs a frame without moving time on.
    void ShowLoadedBanner(OrvexBannerPosition position) {
        OrvexSupport::ShowBanner(position);
        Step(1, 0.0f);  // the load's answer
        mediation.ClearCalls();
    }
};

TEST_F(OrvexSupportTest, NoRecordAndNotLoggedBeforeTheFirstLogin) {
    EXPECT_EQ(OrvexSupport::GetUser(), nullptr);
    EXPECT_FALSE(OrvexSupport::IsLoggeds());

    const auto result = Await(OrvexSupport::LoginAsync());

    EXPECT_TRUE(result.isSuccess);
    EXPECT_TRUE(OrvexSupport::IsLoggeds());
    EXPECT_NE(OrvexSupport::GetUser(), nullptr);
}

TEST_F(OrvexSupportTest, RefreshReloadsTheRecordAndReportsNoTokenWithoutARequest) {
    const auto noToken = Await(OrvexSupport::RefreshUserAsync());
    ASSERT_TRUE(noToken);
    // The missing token is reported as a result code and not as an exception, and the empty
    // request list shows that the server was not asked.
    EXPECT_EQ(noToken->code, "No Token");
    EXPECT_TRUE(Sent().empty());

    Orvex::SDK::OrvexUser& user = LogIn();
    int reloads = 0;
    // Added after the login, so the count of 1 belongs to the refresh alone.
    user.onReLoadUser.Add([&] { ++reloads; });
    const auto refreshed = Await(OrvexSupport::RefreshUserAsync());

    ASSERT_TRUE(refreshed);
    EXPECT_TRUE(refreshed->isSuccess);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(Sent().back().path, "/api/v1/user/info");
}

TEST_F(OrvexSupportTest, SettingAnInternetActionReplacesTheHandlersAddedBefore) {
    std::vector<std::string> heard;
    // The first handler is dropped by the setter below, while the one added after the setter joins
    // it. One connect therefore gives "set" and then "added", and the later loss gives "lost".
    OrvexSupport::onInternetConnected().Add([&] { heard.push_back("earlier"); });
    OrvexSupport::SetOnInternetConnected([&] { heard.push_back("set"); });
    OrvexSupport::onInternetConnected().Add([&] { heard.push_back("added"); });  // read, combine
    OrvexSupport::SetOnInternetDisconnected([&] { heard.push_back("lost"); });

    ASSERT_TRUE(StepUntilDone([&] { return OrvexSupport::IsInternetConnected(); }));
    server.SetProbeStatus(503);
    // The failing status counts only once a probe has met it, so time has to pass before the state
    // is expected to change.
    StepSeconds(5.0f);
    ASSERT_TRUE(StepUntilDone([&] { return !OrvexSupport::IsInternetConnected(); }));

    EXPECT_EQ(heard, (std::vector<std::string>{"set", "added", "lost"}));
}

TEST_F(OrvexSupportTest, EmptyActionLeavesNoHandler) {
    OrvexSupport::onInternetConnected().Add([] {});
    // An empty function clears the list; it is not stored as a handler that could not be called.
    OrvexSupport::SetOnInternetConnected({});

    EXPECT_TRUE(OrvexSupport::onInternetConnected().Empty());
}

TEST_F(OrvexSupportTest, InternetMembersFailWithoutTheTransport) {
    // Destroyed at once, without waiting for the end of a frame, because the calls below must
    // already find no transport. They throw, so a missing transport cannot be mistaken for a lost
    // connection.
    engine::DestroyImmediate(http->gameObject());

    EXPECT_THROW(OrvexSupport::IsInternetConnected(), std::runtime_error);
    EXPECT_THROW(OrvexSupport::onInternetConnected(), std::runtime_error);
    EXPECT_THROW(OrvexSupport::SetOnInternetDisconnected([] {}), std::runtime_error);
}

TEST_F(OrvexSupportBannerTest, FirstBannerIsLoadedThenTheSamePositionOnlyShowsIt) {
    EXPECT_EQ(static_cast<int32_t>(OrvexSupport::bannerPosition()), 0);

    OrvexSupport::ShowBanner(OrvexBannerPosition::BOTTOM);
    Step(1, 0.0f);
    // Read before the second request, so it describes what the first one achieved by itself.
    const bool loaded = OrvexSupport::IsLoadBanner() && OrvexSupport::IsBannerDisplay();
    OrvexSupport::ShowBanner(OrvexBannerPosition::BOTTOM);

    EXPECT_TRUE(loaded);
    // Two requests give one load and one display: the second finds a loaded banner at the same
    // position and reuses it.
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"LoadBanner 320x50 2", "DisplayBanner"}));
    EXPECT_EQ(OrvexSupport::bannerPosition(), OrvexBannerPosition::BOTTOM);
}

TEST_F(OrvexSupportBannerTest, OtherPositionDestroysTheLoadedBannerAndLoadsAnother) {
    ShowLoadedBanner(OrvexBannerPosition::BOTTOM);

    OrvexSupport::ShowBanner(OrvexBannerPosition::TOP);

    // The old banner is destroyed before the new load is sent, and the remembered position changes
    // at once, without waiting for the answer.
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"DestroyBanner", "LoadBanner 320x50 1"}));
    EXPECT_EQ(OrvexSupport::bannerPosition(), OrvexBannerPosition::TOP);
    EXPECT_TRUE(OrvexSupport::IsLoadBanner());  // until the new banner's events arrive
}

TEST_F(OrvexSupportBannerTest, AskingAgainWhileTheLoadIsPendingLoadsAgain) {
    OrvexSupport::ShowBanner(OrvexBannerPosition::BOTTOM);
    // No frame is stepped between the two requests, so the first load is unanswered and there is
    // no loaded banner to show; the second request has to load as well.
    OrvexSupport::ShowBanner(OrvexBannerPosition::BOTTOM);

    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"LoadBanner 320x50 2", "LoadBanner 320x50 2"}));
}

TEST_F(OrvexSupportBannerTest, HiddenBannerIsShownAgainWithoutALoad) {
    ShowLoadedBanner(OrvexBannerPosition::BOTTOM);
    // Hiding keeps the banner loaded, which is why the next request displays it and sends no new
    // load.
    Orvex::SDK::Ads::OrvexSupportAds::HideBannerAd();

    OrvexSupport::ShowBanner(OrvexBannerPosition::BOTTOM);

    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"HideBanner", "DisplayBanner"}));
    EXPECT_TRUE(OrvexSupport::IsBannerDisplay());
}

}  // namespace
