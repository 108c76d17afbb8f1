#include "publisher_sdk/backend/fake_server.h"

#include "engine/platform/player_prefs.h"
#include "publisher_sdk/backend/jwt_utility.h"
#include "publisher_sdk/backend/orvex_http_support.h"
#include "publisher_sdk/backend/orvex_login_support.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "tests/publisher_sdk/support/sdk_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Orvex::SDK::FakeServer;
using Orvex::SDK::OrvexLoginSupport;
using Orvex::SDK::OrvexResultRequest;
using Orvex::SDK::OrvexUser;

const std::string kLoginReplyStart = R"({"data":{"accessToken":")" + std::string(FakeServer::kAccessToken) +
                                     R"(","timeExpired":"2027-04-28T09:31:01.003Z",)";

std::string UpdateReply(const std::string& data) {
    return "{\n  \"data\": " + data +
           ",\n  \"isSuccess\": true,\n  \"statusCode\": 200,\n  \"success\": {\n    \"code\": \"UPDATE_SUCCESS\",\n"
           "    \"message\": \"Update success.\"\n  }\n}";
}

class FakeServerTest : public sdk_testing::SdkFixture {
protected:
    FakeServerTest() { config->isFakeServer = true; }
    std::string Answer(const std::string& path, const std::string& body) {
        return FakeServer::Instance().GetFakeUrl(path, body).value_or("<none>");
    }
};

TEST_F(FakeServerTest, TokenIsAVisiblyFakeJwtThatPassesTheExpiryTest) {
    EXPECT_EQ(FakeServer::kAccessToken.size(), 172u);
    EXPECT_FALSE(Orvex::SDK::JwtUtility::IsTokenExpired(FakeServer::kAccessToken));
    EXPECT_NE(Orvex::SDK::JwtUtility::DecodeJwt(FakeServer::kAccessToken)->find("\"fake\":true"), std::string::npos);
}

TEST_F(FakeServerTest, FreshInstallLogsInWithZeroesAndTheSettingsConfiguration) {
    config->gameConfig = R"({"lives": 3})";

    EXPECT_EQ(
        Answer("/api/v1/user/login", R"({"adsId":null,"gamePackageId":"p","deviceId":"d","platform":0})"),
        kLoginReplyStart +
            R"("gamePackageId":"p","gameId":0,"deviceId":"d","adsId":null,"platform":0,"gameConfig":{"lives":3},)"
            R"("locked":false,"coin":0,"money":0,"exp":0,"levelMapCurrent":0,"gameData":"","win":0,"lose":0,)"
            R"("_id":"66ab4f2c9e1d3b7a5c0e8f12","createdAt":"2024-08-01T09:31:00.922Z",)"
            R"("lastLogin":"2024-08-01T09:31:01.003Z","__v":0,"id":"66ab4f2c9e1d3b7a5c0e8f12",)"
            R"("tapJoy":{"key":""},"ironSource":{"banner":"","interstitial":"","reward":""}},)"
            R"("isSuccess":true,"statusCode":200,"success":{"code":"LOGIN_SUCCESS","message":"Login success "}})");
    config->gameConfig = "";
    EXPECT_NE(Answer("/api/v1/user/login", "{}").find(R"("gameConfig":{},)"), std::string::npos);
}

TEST_F(FakeServerTest, HandlersKeepTheirCountersInThePreferences) {
    struct Case {
        const char* path;
        const char* body;
        std::string reply;
        const char* key;
        int32_t stored;
    };
    const Case cases[] = {
        {"/api/v1/user/coin", R"({"coin": 5})", UpdateReply("{\n    \"coin\": 5\n  }"), "__coin", 5},
        {"/api/v1/user/coin", R"({"coin": 5})", UpdateReply("{\n    \"coin\": 10\n  }"), "__coin", 10},
        {"/api/v1/user/money", R"({"money": -3})", UpdateReply("{\n    \"money\": -3\n  }"), "__money", -3},
        {"/api/v1/user/exp", R"({})", UpdateReply("{\n    \"exp\": 0\n  }"), "__exp", 0},
        {"/api/v1/user/level-map-current", R"({"levelMapCurrent": 2})",
         UpdateReply("{\n    \"levelMapCurrent\": 2\n  }"), "__levelMapCurrent", 2},
        {"/api/v1/user/win-lose", R"({"result": false})", UpdateReply("{\n    \"win\": 0,\n    \"lose\": 1\n  }"),
         "__lose", 1},
        {"/api/v1/user/win-lose", R"({"result": true})", UpdateReply("{\n    \"win\": 1,\n    \"lose\": 1\n  }"),
         "__win", 1},
        {"/api/v1/user", R"({"coin": 7, "exp": 8, "levelMapCurrent": 9, "highRecord": 70, "gameData": "eA=="})",
         UpdateReply("{}"), "__levelMapCurrent", 9},
        {"/api/v1/user/sync", R"({"gameData": "eQ=="})", UpdateReply("{}"), "__coin", 7},
        {"/api/v1/user/reward/received", "", UpdateReply("{\n    \"coin\": 1,\n    \"money\": 701\n  }"), "__coin", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.body);
        EXPECT_EQ(Answer(c.path, c.body), c.reply);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key), c.stored);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt("__exp"), 8);
    EXPECT_EQ(engine::PlayerPrefs::GetString("__gameData"), "eQ==");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("__highRecord"));
    EXPECT_EQ(Answer("/api/v1/user/login", "{}").find("highRecord"), std::string::npos);
}

TEST_F(FakeServerTest, RewardInfoAndUnknownPathsAnswerAsFixed) {
    EXPECT_EQ(
        Answer("/api/v1/user/reward", ""),
        "{\n  \"data\": {\n    \"amount\": 1,\n    \"isSuccess\": true,\n    \"user\": \"66ab4f2c9e1d3b7a5c0e8f12\",\n"
        "    \"id\": \"66ab4f2c9e1d3b7a5c0e8f13\"\n  },\n  \"isSuccess\": true,\n  \"statusCode\": 200,\n"
        "  \"success\": {\n    \"code\": \"GET_SUCCESS\",\n    \"message\": \"Get data success.\"\n  }\n}");
    const std::string info = Answer("/api/v1/user/info", "ignored");
    EXPECT_NE(info.find(R"("deviceId":"0123456789abcdef0123456789abcdef","adsId":"1defsf")"), std::string::npos);
    EXPECT_NE(info.find(R"("gamePackageId":"com.mosskit.corvane")"), std::string::npos);
    EXPECT_EQ(Answer("/api/v1/user/high-record", R"({"highRecord": 4})"), "<none>");
    EXPECT_EQ(Answer("/api/v1/user/type-ads", R"({"typeAds": 1})"), "<none>");
    EXPECT_EQ(Answer("/api/v1/user/coin/", R"({"coin": 1})"), "<none>");
}

TEST_F(FakeServerTest, SdkRunsOfflineWithoutSendingAnything) {
    engine::PlayerPrefs::SetInt("__money", 20);
    config->isDebugMode = true;

    const auto login = OrvexLoginSupport::LoginAsync();
    EXPECT_FALSE(login.IsCompleted());
    Step();  // the fake answers one frame later
    ASSERT_TRUE(login.IsCompleted());
    OrvexUser& user = *OrvexLoginSupport::User();
    const OrvexResultRequest spent = Await(user.UseMoneyAsync(5));
    const OrvexResultRequest high = Await(user.SetHighRecordAsync(30));

    EXPECT_TRUE(login.Result().isSuccess);
    EXPECT_EQ(Orvex::SDK::OrvexHttpSupport::Token(), FakeServer::kAccessToken);
    EXPECT_TRUE(spent.isSuccess);
    EXPECT_EQ(user.Money(), 15);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("__money"), 15);
    // Unknown to the fake: outcome 1 with no text, which the operation cannot parse.
    EXPECT_FALSE(high.isSuccess);
    EXPECT_EQ(high.code, std::nullopt);
    EXPECT_EQ(log().Count("The reply is empty"), 1);
    EXPECT_EQ(user.HightRecord(), 0);
    EXPECT_EQ(log().CountContaining(std::string(FakeServer::kAccessToken)), 0);
    EXPECT_EQ(log().CountContaining("\"accessToken\":\"***\""), 1);
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
