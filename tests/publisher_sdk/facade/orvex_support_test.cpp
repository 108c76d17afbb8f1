#include "publisher_sdk/facade/orvex_support.h"

#include "engine/core/object.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "tests/publisher_sdk/support/sdk_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Orvex::SDK::OrvexSupport;

class OrvexSupportTest : public sdk_testing::SdkFixture {};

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
    EXPECT_EQ(noToken->code, "No Token");
    EXPECT_TRUE(Sent().empty());

    Orvex::SDK::OrvexUser& user = LogIn();
    int reloads = 0;
    user.onReLoadUser.Add([&] { ++reloads; });
    const auto refreshed = Await(OrvexSupport::RefreshUserAsync());

    ASSERT_TRUE(refreshed);
    EXPECT_TRUE(refreshed->isSuccess);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(Sent().back().path, "/api/v1/user/info");
}

TEST_F(OrvexSupportTest, SettingAnInternetActionReplacesTheHandlersAddedBefore) {
    std::vector<std::string> heard;
    OrvexSupport::onInternetConnected().Add([&] { heard.push_back("earlier"); });
    OrvexSupport::SetOnInternetConnected([&] { heard.push_back("set"); });
    OrvexSupport::onInternetConnected().Add([&] { heard.push_back("added"); });  // read, combine
    OrvexSupport::SetOnInternetDisconnected([&] { heard.push_back("lost"); });

    ASSERT_TRUE(StepUntilDone([&] { return OrvexSupport::IsInternetConnected(); }));
    server.SetProbeStatus(503);
    StepSeconds(5.0f);
    ASSERT_TRUE(StepUntilDone([&] { return !OrvexSupport::IsInternetConnected(); }));

    EXPECT_EQ(heard, (std::vector<std::string>{"set", "added", "lost"}));
}

TEST_F(OrvexSupportTest, EmptyActionLeavesNoHandler) {
    OrvexSupport::onInternetConnected().Add([] {});
    OrvexSupport::SetOnInternetConnected({});

    EXPECT_TRUE(OrvexSupport::onInternetConnected().Empty());
}

TEST_F(OrvexSupportTest, InternetMembersFailWithoutTheTransport) {
    engine::DestroyImmediate(http->gameObject());

    EXPECT_THROW(OrvexSupport::IsInternetConnected(), std::runtime_error);
    EXPECT_THROW(OrvexSupport::onInternetConnected(), std::runtime_error);
    EXPECT_THROW(OrvexSupport::SetOnInternetDisconnected([] {}), std::runtime_error);
}

}  // namespace
