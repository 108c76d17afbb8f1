// The bridge's login against the local backend: the gem mirror it starts, the retry dialog of a
// failed login and its retries.

#include "engine/core/game_object.h"
#include "publisher_sdk/config/advertise_id_manager.h"
#include "tests/game/publisher_bridge/bridge_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::BackendServer;

class OrvexSDKAdapterLoginTest : public bridge_testing::BridgeFixture {
protected:
    bool ScreenShows(const std::string& part) { return Screen().find(part) != std::string::npos; }
    std::vector<std::string> LoginLines() { return LinesStartingWith({"Login"}); }

    // The retry dialog is up, the launch was not called back and nothing else covers the screen.
    void ExpectTheRetryDialog() {
        EXPECT_EQ(loginSucceeded, 0);
        ASSERT_TRUE(IsShown("DialogPopup"));
        EXPECT_TRUE(ScreenShows("Message: Label \"Login failed!\\r\\nPlease check your connection and retry again!\""));
        EXPECT_TRUE(ScreenShows("Caption: Label \"RETRY\""));
        EXPECT_EQ(LoginLines(), (std::vector<std::string>{"Login", "Login fail!"}));
        EXPECT_FALSE(IsCircleShown());
        EXPECT_EQ(adapter->Gem(), 0);
    }
    // Presses "RETRY" and waits for the outcome of the login it starts.
    void Retry() {
        log().Clear();
        Click("DialogPopup/Button");
        StepVirtualUntil([this] { return loginSucceeded > 0 || log().Contains("Login fail!"); }, 30.0);
    }
};

TEST_F(OrvexSDKAdapterLoginTest, SuccessMirrorsTheRecordsMoneyAsGemsThenCallsBack) {
    std::vector<int32_t> raised;
    Corvane::OrvexSDKAdapter::OnGemChanged.Add([&](int32_t gems) { raised.push_back(gems); });
    EXPECT_EQ(adapter->Gem(), 0);

    ASSERT_TRUE(LogInThroughBridge());

    EXPECT_EQ(loginSucceeded, 1);
    EXPECT_EQ(adapter->Gem(), kStartGems);
    EXPECT_EQ(raised, (std::vector<int32_t>{kStartGems}));
    EXPECT_EQ(LoginLines(), (std::vector<std::string>{"Login", "Login success!"}));
    EXPECT_FALSE(IsShown("DialogPopup"));
}

TEST_F(OrvexSDKAdapterLoginTest, GemWriteRaisesTheEventEvenForAnEqualBalance) {
    std::vector<int32_t> raised;
    Corvane::OrvexSDKAdapter::OnGemChanged.Add([&](int32_t gems) { raised.push_back(gems); });

    adapter->SetGem(7);
    adapter->SetGem(7);

    EXPECT_EQ(raised, (std::vector<int32_t>{7, 7}));
}

TEST_F(OrvexSDKAdapterLoginTest, RefusedLoginShowsTheRetryDialogAndEachRetryTriesAgainUntilOneSucceeds) {
    server.SetLoginMode(BackendServer::LoginMode::IsSuccessFalse, "E1", "refused");
    EXPECT_FALSE(LogInThroughBridge());
    ExpectTheRetryDialog();

    server.SetLoginMode(BackendServer::LoginMode::Http500);
    Retry();
    ExpectTheRetryDialog();

    server.SetLoginMode(BackendServer::LoginMode::Normal);
    Retry();
    EXPECT_EQ(loginSucceeded, 1);
    EXPECT_FALSE(IsShown("DialogPopup"));
    EXPECT_EQ(adapter->Gem(), kStartGems);
    EXPECT_EQ(SentTo("POST", "/api/v1/user/login").size(), 3u);
}

TEST_F(OrvexSDKAdapterLoginTest, AnErrorInsideTheLoginIsLoggedAsAFailedLoginWhoseRetrySucceedsOnceMended) {
    engine::GameObject* plugin = http->gameObject();
    engine::DestroyImmediate(plugin->GetComponent<Orvex::SDK::AdvertiseIdManager>());

    EXPECT_FALSE(LogInThroughBridge());

    ExpectTheRetryDialog();
    EXPECT_EQ(log().Messages(engine::LogLevel::Exception).size(), 1u);

    plugin->AddComponent<Orvex::SDK::AdvertiseIdManager>();
    Retry();
    EXPECT_EQ(loginSucceeded, 1);
    EXPECT_FALSE(IsShown("DialogPopup"));
    EXPECT_EQ(adapter->Gem(), kStartGems);
}

TEST_F(OrvexSDKAdapterLoginTest, WithoutTheSdksTransportTheLoginsErrorShowsTheRetryDialog) {
    engine::DestroyImmediate(http->gameObject());

    EXPECT_FALSE(LogInThroughBridge());

    ExpectTheRetryDialog();
    EXPECT_EQ(log().Messages(engine::LogLevel::Exception).size(), 1u);
}

TEST_F(OrvexSDKAdapterLoginTest, AnUnreadableLoginReplyReopensTheRetryDialogAtEachRetry) {
    server.AnswerNonJson("POST", "/api/v1/user/login");

    EXPECT_FALSE(LogInThroughBridge());
    ExpectTheRetryDialog();

    Retry();
    ExpectTheRetryDialog();
    EXPECT_EQ(log().Messages(engine::LogLevel::Exception).size(), 1u);
}

TEST_F(OrvexSDKAdapterLoginTest, MissingSuccessCallbackIsSkipped) {
    adapter->Login({}).Forget();
    StepVirtualUntil([this] { return log().Contains("Login success!"); }, 30.0);

    EXPECT_TRUE(log().Contains("Login success!"));
    EXPECT_EQ(adapter->Gem(), kStartGems);
}

}  // namespace
