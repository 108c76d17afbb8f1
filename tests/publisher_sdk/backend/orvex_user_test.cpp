#include "publisher_sdk/backend/orvex_user.h"

#include "publisher_sdk/backend/fake_fixture_records.h"
#include "publisher_sdk/backend/orvex_login_support.h"
#include "publisher_sdk/backend/orvex_reward.h"
#include "tests/publisher_sdk/support/sdk_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Orvex::SDK::OrvexLoginSupport;
using Orvex::SDK::OrvexResultRequest;
using Orvex::SDK::OrvexUser;
using testing_support::BackendPlayer;
using Json = nlohmann::ordered_json;

constexpr const char* kPackage = "com.mosskit.corvane";
constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";

class OrvexUserTest : public sdk_testing::SdkFixture {
protected:
    // Logs in as a player the backend already knows with these counters.
    OrvexUser& LogInAs(BackendPlayer player) {
        player.gamePackageId = kPackage;
        player.deviceId = kDevice;
        server.SeedPlayer(player);
        return LogIn();
    }
    BackendPlayer Stored() const { return *server.Player(kPackage, kDevice); }
};

TEST_F(OrvexUserTest, CounterOperationsSendTheirAmountAndChangeTheRecordAfterTheBackend) {
    struct Case {
        const char* why;
        std::function<engine::Task<OrvexResultRequest>(OrvexUser&)> run;
        const char* path;
        const char* body;
        std::function<int32_t(const OrvexUser&)> local;
        int32_t expected;  // the local value afterwards, also what its event carried
        std::function<int32_t(const BackendPlayer&)> stored;
        int32_t expectedStored;
    };
    const Case cases[] = {
        {"coin adds", [](OrvexUser& u) { return u.AddCoinAsync(5); }, "/api/v1/user/coin", "{\n  \"coin\": 5\n}",
         [](const OrvexUser& u) { return u.Coin(); }, 8, [](const BackendPlayer& p) { return p.coin; }, 8},
        {"exp adds", [](OrvexUser& u) { return u.AddExpAsync(7); }, "/api/v1/user/exp", "{\n  \"exp\": 7\n}",
         [](const OrvexUser& u) { return u.Exp(); }, 9, [](const BackendPlayer& p) { return p.exp; }, 9},
        {"level map adds on both sides", [](OrvexUser& u) { return u.SetLevelMapCurrentAsync(1); },
         "/api/v1/user/level-map-current", "{\n  \"levelMapCurrent\": 1\n}",
         [](const OrvexUser& u) { return u.LevelMapCurrent(); }, 6,
         [](const BackendPlayer& p) { return p.levelMapCurrent; }, 6},
        {"high record is set locally while the backend adds", [](OrvexUser& u) { return u.SetHighRecordAsync(40); },
         "/api/v1/user/high-record", "{\n  \"highRecord\": 40\n}", [](const OrvexUser& u) { return u.HightRecord(); },
         40, [](const BackendPlayer& p) { return p.highRecord; }, 52},
        {"spending the whole balance", [](OrvexUser& u) { return u.UseMoneyAsync(9); }, "/api/v1/user/money",
         "{\n  \"money\": -9\n}", [](const OrvexUser& u) { return u.Money(); }, 0,
         [](const BackendPlayer& p) { return p.money; }, 0},
        {"spending nothing still asks", [](OrvexUser& u) { return u.UseMoneyAsync(0); }, "/api/v1/user/money",
         "{\n  \"money\": 0\n}", [](const OrvexUser& u) { return u.Money(); }, 9,
         [](const BackendPlayer& p) { return p.money; }, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        OrvexUser& user = LogInAs({.coin = 3, .money = 9, .exp = 2, .levelMapCurrent = 5, .highRecord = 12});
        std::vector<int32_t> events;
        for (auto* event : {&user.onChangeCoin, &user.onChangeMoney, &user.onChangeExp, &user.onChangeLevelMapCurrent,
                            &user.onChangeHighRecord})
            event->Add([&](int32_t value) { events.push_back(value); });
        log().Clear();

        const OrvexResultRequest result = Await(c.run(user));

        EXPECT_TRUE(result.isSuccess);
        EXPECT_EQ(result.code, "UPDATE_SUCCESS");
        EXPECT_EQ(result.message, "Update success.");
        EXPECT_EQ(Sent().back().path, c.path);
        EXPECT_EQ(Sent().back().method, "PUT");
        EXPECT_EQ(Sent().back().body, c.body);
        EXPECT_EQ(c.local(user), c.expected);
        EXPECT_EQ(events, std::vector<int32_t>{c.expected});
        EXPECT_EQ(c.stored(Stored()), c.expectedStored);
        EXPECT_TRUE(log().Entries().empty());
        for (auto* event : {&user.onChangeCoin, &user.onChangeMoney, &user.onChangeExp, &user.onChangeLevelMapCurrent,
                            &user.onChangeHighRecord})
            event->Clear();
    }
}

TEST_F(OrvexUserTest, CounterOperationOnAReplyThatIsNotJsonLogsItAndChangesNothing) {
    struct Case {
        const char* path;
        std::function<engine::Task<OrvexResultRequest>(OrvexUser&)> run;
    };
    const Case cases[] = {
        {"/api/v1/user/coin", [](OrvexUser& u) { return u.AddCoinAsync(5); }},
        {"/api/v1/user/money", [](OrvexUser& u) { return u.UseMoneyAsync(0); }},
        {"/api/v1/user/exp", [](OrvexUser& u) { return u.AddExpAsync(5); }},
        {"/api/v1/user/level-map-current", [](OrvexUser& u) { return u.SetLevelMapCurrentAsync(5); }},
        {"/api/v1/user/high-record", [](OrvexUser& u) { return u.SetHighRecordAsync(5); }},
    };
    OrvexUser& user = LogIn();
    int events = 0;
    for (auto* event : {&user.onChangeCoin, &user.onChangeMoney, &user.onChangeExp, &user.onChangeLevelMapCurrent,
                        &user.onChangeHighRecord})
        event->Add([&](int32_t) { ++events; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        server.AnswerNonJson("PUT", c.path);
        log().Clear();

        const OrvexResultRequest result = Await(c.run(user));

        EXPECT_FALSE(result.isSuccess);
        EXPECT_EQ(result.code, std::nullopt);
        EXPECT_EQ(result.message, std::nullopt);
        EXPECT_EQ(result.coin, -1);
        EXPECT_EQ(log().Messages(engine::LogLevel::Error), std::vector<std::string>{"The reply is not JSON"});
        EXPECT_EQ(Sent().back().path, c.path);
    }
    EXPECT_EQ(events, 0);
    EXPECT_EQ(user.Coin() + user.Money() + user.Exp() + user.LevelMapCurrent() + user.HightRecord(), 0);
}

TEST_F(OrvexUserTest, SpendingIsCheckedForTheBalanceFirstThenTheSign) {
    struct Case {
        int32_t amount;
        const char* line;
    };
    const Case cases[] = {{10, "Không đủ money"}, {-1, "money không thể truyền số âm"}};
    OrvexUser& user = LogInAs({.money = 9});
    const size_t before = Sent().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        log().Clear();

        const OrvexResultRequest result = Await(user.UseMoneyAsync(c.amount));

        EXPECT_FALSE(result.isSuccess);
        EXPECT_EQ(result.code, std::nullopt);
        EXPECT_EQ(result.message, std::nullopt);
        EXPECT_EQ(log().Messages(engine::LogLevel::Error), std::vector<std::string>{c.line});
    }
    EXPECT_EQ(Sent().size(), before);
    EXPECT_EQ(user.Money(), 9);
}

TEST_F(OrvexUserTest, RefusalFromTheBackendChangesNothing) {
    OrvexUser& user = LogInAs({.money = 9});
    BackendPlayer poorer = Stored();
    poorer.money = 2;
    server.SeedPlayer(poorer);
    int changes = 0;
    user.onChangeMoney.Add([&](int32_t) { ++changes; });

    const OrvexResultRequest result = Await(user.UseMoneyAsync(5));

    EXPECT_FALSE(result.isSuccess);
    EXPECT_EQ(result.code, "NOT_ENOUGH_MONEY");
    EXPECT_EQ(result.message, "Not enough money.");
    EXPECT_EQ(user.Money(), 9);
    EXPECT_EQ(changes, 0);
}

TEST_F(OrvexUserTest, GameDataTravelsAsBase64AndComesBackTheSame) {
    const std::string text = "{\"name\":\"Trần Văn Hải\",\"tank\":\"🛡\",\"level\":3}";
    OrvexUser& user = LogIn();
    user.SetGameData(text);

    const auto saved = Await(user.SaveAllAsync());
    user.SetGameData("overwritten");
    const auto loaded = Await(OrvexLoginSupport::LoadUser());

    ASSERT_TRUE(saved && loaded);
    EXPECT_TRUE(saved->isSuccess);
    EXPECT_EQ(Stored().gameData, "eyJuYW1lIjoiVHLhuqduIFbEg24gSOG6o2kiLCJ0YW5rIjoi8J+boSIsImxldmVsIjozfQ==");
    const Json body = Json::parse(Sent()[1].body);
    EXPECT_EQ(body.dump(), R"({"coin":0,"exp":0,"levelMapCurrent":0,"highRecord":0,"gameData":)"
                           R"("eyJuYW1lIjoiVHLhuqduIFbEg24gSOG6o2kiLCJ0YW5rIjoi8J+boSIsImxldmVsIjozfQ=="})");
    EXPECT_EQ(user.GameData(), text);
}

TEST_F(OrvexUserTest, SaveDataSetsTheTextWithoutAnEventAndUploadsIt) {
    OrvexUser& user = LogIn();
    int events = 0;
    user.onChangeGameData.Add([&](std::string) { ++events; });

    const OrvexResultRequest result = Await(user.SaveDataAsync("abc"));

    EXPECT_TRUE(result.isSuccess);
    EXPECT_EQ(user.GameData(), "abc");
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Sent().back().body, "{\n  \"gameData\": \"YWJj\"\n}");
    EXPECT_EQ(Stored().gameData, "YWJj");
}

TEST_F(OrvexUserTest, WinsAndLossesChangeOnlyWithAReload) {
    OrvexUser& user = LogIn();

    const auto result = Await(user.SetWinLoseAsync(true));

    ASSERT_TRUE(result && result->isSuccess);
    EXPECT_EQ(Sent().back().body, "{\n  \"result\": true\n}");
    EXPECT_EQ(Stored().win, 1);
    EXPECT_EQ(user.Win(), 0);
    Await(OrvexLoginSupport::LoadUser());
    EXPECT_EQ(user.Win(), 1);
}

TEST_F(OrvexUserTest, LoadStopsAtTheFirstBadMemberWithoutAnnouncingIt) {
    OrvexUser user(Json::parse(R"({"id":"a1","coin":4,"gameData":"","ironSource":{"appId":"k"}})"));
    int reloads = 0;
    user.onReLoadUser.Add([&] { ++reloads; });
    struct Case {
        const char* why;
        const char* data;
        const char* error;
    };
    const Case cases[] = {
        {"null int", R"({"id":"b2","coin":null,"gameData":""})", "The player record's \"coin\" is null"},
        {"no game data", R"({"id":"b2","coin":9})", "The player record's \"gameData\" is missing"},
        {"game data not base64", R"({"id":"b2","coin":9,"gameData":"***"})",
         "The player record's \"gameData\" is not valid base64"},
        {"configuration not an object", R"({"id":"b2","gameConfig":[1],"gameData":""})",
         "The player record's \"gameConfig\" is not a JSON object"},
        {"keys not an object", R"({"id":"b2","tapJoy":"k","gameData":""})", "\"tapJoy\" is not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        log().Clear();

        user.LoadUser(Json::parse(c.data));

        EXPECT_EQ(log().Messages(engine::LogLevel::Error), std::vector<std::string>{c.error});
        EXPECT_EQ(user.Id(), "b2");  // read before the error
    }
    EXPECT_EQ(reloads, 0);

    user.LoadUser(Json::parse(R"({"coin":1,"gameData":"eA=="})"));
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(user.GameData(), "x");
    ASSERT_TRUE(user.ironSource);  // absent from the reload: kept
    EXPECT_EQ(user.ironSource->appId, "k");
    EXPECT_EQ(user.Id(), std::nullopt);
}

TEST_F(OrvexUserTest, ConfigurationLookupsConvertOrLogAndGiveTheDefault) {
    OrvexUser user(Json::parse(R"({"gameData":"","gameConfig":{"lives":3,"speed":1.5,"hard":true,"big":5000000000,
        "name":"x","number1":7,"jsonItem":{"number1":2,"number2":0.5},"jsonArr":[{"level":1,"hp":10}],"strArr":["a"]}})"));

    EXPECT_EQ(user.GetConfig<int32_t>("lives"), 3);
    EXPECT_EQ(user.GetConfig<double>("speed"), 1.5);
    EXPECT_TRUE(user.GetConfig<bool>("hard"));
    EXPECT_EQ(user.GetConfig<int64_t>("big"), 5000000000);
    EXPECT_EQ(user.GetConfig<int32_t>("missing"), 0);
    EXPECT_TRUE(log().Entries().empty());
    const auto item = user.GetConfig<Orvex::SDK::JsonItem>("jsonItem");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->number2, 0.5);
    const auto root = user.ParseGameConfigToObject<Orvex::SDK::Root>();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->number1, 7);
    ASSERT_EQ(root->jsonArr.size(), 1u);
    EXPECT_EQ(root->jsonArr[0].hp, 10);
    EXPECT_EQ(root->strArr, std::vector<std::string>{"a"});

    EXPECT_EQ(user.GetConfig<int32_t>("name"), 0);
    EXPECT_EQ(user.GetConfig<int32_t>("big"), 0);
    EXPECT_EQ(log().Count("The configuration value is not an integer of that size"), 2);

    OrvexUser bare(Json::parse(R"({"gameData":""})"));
    log().Clear();
    EXPECT_FALSE(bare.GetConfig<bool>("hard"));
    EXPECT_EQ(bare.ParseGameConfigToObject<Orvex::SDK::Root>(), std::nullopt);
    EXPECT_EQ(log().Count("The player record has no game configuration"), 2);
}

TEST_F(OrvexUserTest, StringAndListLookupsGiveTheValueOrNothing) {
    OrvexUser user(Json::parse(R"({"gameData":"","gameConfig":{"str1":"abc","numberArr":[1,2],"strArr":["a","b"],
        "jsonArr":[{"level":1,"hp":10},{"level":2}],"mixed":[1,"x"]}})"));

    EXPECT_EQ(user.GetConfig<std::string>("str1"), "abc");
    EXPECT_EQ(user.GetConfig<std::vector<int32_t>>("numberArr"), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(user.GetConfig<std::vector<std::string>>("strArr"), (std::vector<std::string>{"a", "b"}));
    const auto items = user.GetConfig<std::vector<Orvex::SDK::JsonArrItem>>("jsonArr");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ((*items)[1].level, 2);
    EXPECT_EQ((*items)[1].hp, 0);
    EXPECT_EQ(user.GetConfig<std::string>("missing"), std::nullopt);
    EXPECT_TRUE(log().Entries().empty());

    EXPECT_EQ(user.GetConfig<std::vector<int32_t>>("mixed"), std::nullopt);
    EXPECT_EQ(user.GetConfig<std::string>("numberArr"), std::nullopt);
    EXPECT_EQ(log().Count("The configuration value is not an integer of that size"), 1);
    EXPECT_EQ(log().Count("The configuration value is not a string"), 1);
}

TEST_F(OrvexUserTest, TextFormListsTheRecordWithoutMoneyOrWins) {
    OrvexUser user(Json::parse(R"({"id":"a1","gamePackageId":"p","gameId":2,"deviceId":"d","adsId":null,"platform":1,
        "gameConfig":{"k":1},"locked":true,"coin":3,"money":99,"exp":4,"levelMapCurrent":5,"win":7,"gameData":"eA==",
        "tapJoy":{"key":"t"},"ironSource":{"banner":"b","interstitial":"i","reward":"r"}})"));

    EXPECT_EQ(user.ToString(),
              "User { id = a1, gamePackageId = p, gameId = 2, deviceId = d, adsId = , platform = IOS, "
              "gameConfig = {\n  \"k\": 1\n}, locked = True, coin = 3, exp = 4, levelMapCurrent = 5, gameData = x, "
              "tapJoy = key = t, ironSource = banner = b, interstitial = i, reward = r, appId =  }");
}

TEST_F(OrvexUserTest, RewardClaimFillsTheCoinOnlyOnSuccess) {
    LogIn();
    Orvex::SDK::OrvexReward unknown = Orvex::SDK::OrvexReward::FromJson(Json::parse(R"({"id":"nope","amount":1})"));

    const auto refused = Await(unknown.ReceivedAsync());

    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, "REWARD_NOT_FOUND");
    EXPECT_FALSE(unknown.isReceived);
    EXPECT_EQ(Sent().back().body, "{\n  \"rewardId\": \"nope\"\n}");

    config->isFakeServer = true;  // answers {"coin": 1, "money": 701}
    const auto claimed = Await(unknown.ReceivedAsync());
    ASSERT_TRUE(claimed);
    EXPECT_TRUE(claimed->isSuccess);
    EXPECT_EQ(claimed->coin, 1);
    EXPECT_EQ(claimed->exp, -1);
    EXPECT_TRUE(unknown.isReceived);
    EXPECT_EQ(unknown.ToString(), "AdReward { id = nope, amount = 1, isReceived = True, user =  }");
}

}  // namespace
