#include "publisher_sdk/backend/orvex_login_support.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/date_time.h"
#include "engine/platform/encrypted_credential_store.h"
#include "engine/platform/platform.h"
#include "engine/platform/player_prefs.h"
#include "engine/sdk/advertising_id_client.h"
#include "publisher_sdk/backend/orvex_http_support.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/backend/text_encoding.h"
#include "publisher_sdk/config/advertise_id_manager.h"
#include "tests/publisher_sdk/support/sdk_fixture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using Orvex::SDK::OrvexHttpSupport;
using Orvex::SDK::OrvexLoginSupport;
using Orvex::SDK::OrvexResultRequest;
using Orvex::SDK::OrvexUser;
using testing_support::BackendServer;
using testing_support::TempFolder;

class OrvexLoginSupportTest : public sdk_testing::SdkFixture {};
class ScriptedLoginTest : public sdk_testing::ScriptedBackendFixture {};

TEST_F(OrvexLoginSupportTest, SuccessfulLoginStoresTheRecordTheTokenAndTheFlag) {
    server.SetNewPlayerDefaults(
        {.money = 40, .gameData = "c2F2ZQ==", .ironSourceAppId = "app-key", .tapJoyKey = "ow-key"});

    OrvexUser& user = LogIn();

    EXPECT_TRUE(OrvexLoginSupport::IsLoggeds());
    EXPECT_EQ(user.Money(), 40);
    EXPECT_EQ(user.GameData(), "save");
    EXPECT_EQ(user.deviceId, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(user.adsId, engine::AdvertisingIdClient::kDefaultId);
    ASSERT_TRUE(user.ironSource && user.tapJoy);
    EXPECT_EQ(user.ironSource->appId, "app-key");
    EXPECT_EQ(user.tapJoy->key, "ow-key");
    EXPECT_EQ(log().Count(std::string("Advertising ID: ") + engine::AdvertisingIdClient::kDefaultId), 1);
    EXPECT_EQ(log().Count("Limit Ad Tracking Enabled: False"), 1);
    EXPECT_FALSE(OrvexHttpSupport::Token().empty());
}

TEST_F(OrvexLoginSupportTest, TokenIsKeptOnlyInTheCredentialStoreAndNeverLogged) {
    TempFolder folder("orvex-login");
    world().System<engine::Platform>().SetPreferences(
        std::make_unique<engine::JsonFilePreferenceStore>(folder.Path() / "prefs.json"));
    world().System<engine::Credentials>().SetStore(std::make_unique<engine::EncryptedCredentialStore>(folder.Path()));
    config->isDebugMode = true;

    LogIn();
    engine::PlayerPrefs::SetInt("__written", 1);
    ASSERT_TRUE(engine::PlayerPrefs::Save());

    const std::string token = OrvexHttpSupport::Token();
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(engine::Credentials::Get("_token"), token);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("_token"));
    EXPECT_EQ(TempFolder::Read(folder.Path() / "prefs.json").find(token), std::string::npos);
    EXPECT_EQ(TempFolder::Read(folder.Path() / "credentials.bin").find(token), std::string::npos);
    EXPECT_EQ(log().CountContaining(token), 0);
    EXPECT_EQ(log().CountContaining("\"accessToken\":\"***\""), 1);  // the logged login reply
}

TEST_F(OrvexLoginSupportTest, RefusedLoginReturnsTheBackendsAnswerAndStoresNothing) {
    server.SetLoginMode(BackendServer::LoginMode::IsSuccessFalse, "ACCOUNT_LOCKED", "Locked.");

    const OrvexResultRequest result = Await(OrvexLoginSupport::LoginAsync());

    EXPECT_FALSE(result.isSuccess);
    EXPECT_EQ(result.code, "ACCOUNT_LOCKED");
    EXPECT_EQ(result.message, "Locked.");
    EXPECT_EQ(OrvexLoginSupport::User(), nullptr);
    EXPECT_FALSE(OrvexLoginSupport::IsLoggeds());
    EXPECT_EQ(OrvexHttpSupport::Token(), "");
}

TEST_F(OrvexLoginSupportTest, ReplyWithoutAnAccessTokenIsLoggedAsAnError) {
    server.DropMembers({"accessToken"});

    const OrvexResultRequest result = Await(OrvexLoginSupport::LoginAsync());

    EXPECT_TRUE(result.isSuccess);
    EXPECT_EQ(log().Count("OrvexLoginSupport: the login reply carries no access token"), 1);
    EXPECT_EQ(OrvexHttpSupport::Token(), "");
    EXPECT_NE(OrvexLoginSupport::User(), nullptr);
}

TEST_F(ScriptedLoginTest, TokenWithAControlCharacterIsNotKeptAndTheNextLoginStillGoesOut) {
    struct Case {
        const char* why;
        std::string token;
    };
    const Case cases[] = {
        {"a line break that would add a header", "a.b\r\nX-Admin: 1.c"},
        {"a lone line feed", "a.b\nc"},
        {"a tab", "a.b\tc"},
        {"a zero byte", std::string("a.b\0c", 5)},
        {"a delete",
         "a.b\x7f"
         "c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        OrvexHttpSupport::SetToken("");
        AnswerLogin(nlohmann::json{{"data", {{"accessToken", c.token}}}, {"isSuccess", true}}.dump());
        log().Clear();

        const OrvexResultRequest first = Await(OrvexLoginSupport::LoginAsync());
        const OrvexResultRequest second = Await(OrvexLoginSupport::LoginAsync());

        EXPECT_TRUE(first.isSuccess);
        EXPECT_TRUE(second.isSuccess);
        EXPECT_EQ(OrvexHttpSupport::Token(), "");
        EXPECT_EQ(log().Count("OrvexLoginSupport: the login reply's access token holds a control character; it was "
                              "not kept"),
                  2);
        EXPECT_EQ(log().CountContaining("Invalid header"), 0);
        EXPECT_EQ(scripted.Requests().back().Header("Authorization"), "Bearer");
    }
    EXPECT_EQ(scripted.RequestCount(), 10u);
}

TEST_F(OrvexLoginSupportTest, StoredTokenThatCannotGoInAHeaderIsDroppedAndTheLoginGoesOut) {
    OrvexHttpSupport::SetToken("a.b\r\nc");

    const OrvexResultRequest result = Await(OrvexLoginSupport::LoginAsync());

    EXPECT_TRUE(result.isSuccess);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent().front().Header("Authorization"), "Bearer");
    EXPECT_EQ(log().Count("OrvexHttpSupport: the stored token holds a control character and cannot be sent; it was "
                          "cleared"),
              1);
    EXPECT_FALSE(OrvexHttpSupport::Token().empty());  // the login's own
}

TEST_F(OrvexLoginSupportTest, LoginSucceededIsRaisedOnlyAfterASuccess) {
    int raised = 0;
    OrvexLoginSupport::onLoginSucceeded().Add([&] {
        EXPECT_FALSE(OrvexHttpSupport::Token().empty());  // the keys and the token are in place
        ++raised;
    });
    server.SetLoginMode(BackendServer::LoginMode::Http500);
    Await(OrvexLoginSupport::LoginAsync());
    EXPECT_EQ(raised, 0);

    server.SetLoginMode(BackendServer::LoginMode::Normal);
    LogIn();
    EXPECT_EQ(raised, 1);
}

TEST_F(OrvexLoginSupportTest, LoginFailsWithTheErrorOfWhatItNeeds) {
    struct Case {
        const char* why;
        std::function<void()> arrange;
        const char* error;
    };
    const Case cases[] = {
        {"the advertising-id service fails",
         [&] { world().System<engine::AdvertisingIdClient>().SetFailure("Advertising id service missing"); },
         "Advertising id service missing"},
        {"the reply is not JSON", [&] { server.AnswerNonJson("POST", "/api/v1/user/login"); }, "The reply is not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.arrange();
        const engine::Task<OrvexResultRequest> login = OrvexLoginSupport::LoginAsync();
        ASSERT_TRUE(StepUntilDone([&] { return login.IsCompleted(); }));

        ASSERT_TRUE(login.IsFaulted());
        EXPECT_EQ(Orvex::SDK::ErrorText(login.Exception()), c.error);
        world().System<engine::AdvertisingIdClient>().SetInfo(engine::AdvertisingIdInfo{"ad", false});
    }
}

TEST_F(OrvexLoginSupportTest, LoginWithoutAnAdvertisingIdReaderFails) {
    for (auto* manager : world().FindObjectsOfType<Orvex::SDK::AdvertiseIdManager>()) engine::DestroyImmediate(manager);

    const engine::Task<OrvexResultRequest> login = OrvexLoginSupport::LoginAsync();

    ASSERT_TRUE(login.IsFaulted());
    EXPECT_EQ(Orvex::SDK::ErrorText(login.Exception()), "No AdvertiseIdManager is in a loaded scene");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(OrvexLoginSupportTest, LoadUserChecksTheTokenBeforeSending) {
    LogIn();
    engine::SystemClock::SetFakeNow(engine::DateTime::UtcNow().AddHours(2));
    const size_t before = Sent().size();

    const auto expired = Await(OrvexLoginSupport::LoadUser());
    const auto none = Await(OrvexLoginSupport::LoadUser());

    engine::SystemClock::ClearFake();
    ASSERT_TRUE(expired && none);
    EXPECT_EQ(expired->code, "Token Expired");
    EXPECT_EQ(none->code, "No Token");
    EXPECT_EQ(none->message, "No Token");
    EXPECT_EQ(Sent().size(), before);
    EXPECT_EQ(OrvexHttpSupport::Token(), "");
}

TEST_F(OrvexLoginSupportTest, ReloadsKeepTheSameRecordAndItsSubscribers) {
    OrvexUser& user = LogIn();
    int reloads = 0;
    int moneyChanges = 0;
    user.onReLoadUser.Add([&] { ++reloads; });
    user.onChangeMoney.Add([&](int32_t) { ++moneyChanges; });
    auto player = *server.Player("com.mosskit.corvane", "0123456789abcdef0123456789abcdef");
    player.money = 12;
    server.SeedPlayer(player);

    LogIn();
    const auto loaded = Await(OrvexLoginSupport::LoadUser());
    Await(user.UseMoneyAsync(2));

    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->isSuccess);
    EXPECT_EQ(OrvexLoginSupport::User(), &user);
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(moneyChanges, 1);
    EXPECT_EQ(user.Money(), 10);
}

}  // namespace
