#include "publisher_sdk/backend/orvex_http_support.h"

#include "engine/platform/web_request.h"
#include "publisher_sdk/backend/orvex_login_support.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "tests/publisher_sdk/support/sdk_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Orvex::SDK::OrvexHttpSupport;
using Orvex::SDK::OrvexResultRequest;
using Orvex::SDK::OrvexUser;

class BackendSafetyTest : public sdk_testing::SdkFixture {};

TEST_F(BackendSafetyTest, DebugLogCarriesNeitherHeadersNorTokens) {
    config->isDebugMode = true;
    OrvexUser& user = LogIn();
    const std::string first = OrvexHttpSupport::Token();
    server.RevokeTokens();  // the next call is refused, logs in again and is resent

    Await(user.AddCoinAsync(1));
    server.FailRoute("PUT", "/api/v1/user/exp", 500);
    Await(user.AddExpAsync(1));

    const std::string second = OrvexHttpSupport::Token();
    ASSERT_FALSE(first.empty());
    ASSERT_NE(first, second);
    EXPECT_EQ(log().CountContaining("Authorization"), 0);
    EXPECT_EQ(log().CountContaining("Bearer"), 0);
    EXPECT_EQ(log().CountContaining("Content-Type"), 0);
    EXPECT_EQ(log().CountContaining(first), 0);
    EXPECT_EQ(log().CountContaining(second), 0);
    EXPECT_EQ(log().CountContaining("\"accessToken\":\"***\""), 2);  // both logged login replies
}

TEST_F(BackendSafetyTest, MaskReplacesEveryStringAccessToken) {
    struct Case {
        const char* text;
        const char* masked;
    };
    const Case cases[] = {
        {R"({"accessToken":"abc"})", R"({"accessToken":"***"})"},
        {R"({"data":{"accessToken" : "a.b.c"},"x":{"accessToken":"d"}})",
         R"({"data":{"accessToken" : "***"},"x":{"accessToken":"***"}})"},
        {"{\n  \"accessToken\": \"a\\\"b\"\n}", "{\n  \"accessToken\": \"***\"\n}"},
        {R"({"accessToken":null,"k":"accessToken"})", R"({"accessToken":null,"k":"accessToken"})"},
        {R"({"accessToken":"unterminated)", R"({"accessToken":"***")"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(OrvexHttpSupport::MaskAccessTokens(c.text), c.masked);
    }
}

TEST_F(BackendSafetyTest, CounterOperationOnAReplyThatIsNotJsonLogsItAndChangesNothing) {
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

TEST_F(BackendSafetyTest, ProbeOverPlainHttpToARemoteHostIsRefused) {
    config->probeAddress = "http://probe.example.com/";
    auto& requests = world().System<engine::WebRequests>();
    ASSERT_TRUE(StepUntilDone([&] { return requests.PendingCount() == 0; }));  // the fixture's own probe

    auto* probe = Spawn<OrvexHttpSupport>("SecondPlugin");

    EXPECT_EQ(probe->probeAddress, "http://probe.example.com/");
    EXPECT_EQ(log().Count("OrvexHttpSupport: the internet probe is off: plain http is allowed only to a loopback "
                          "address"),
              1);
    EXPECT_EQ(requests.PendingCount(), 0u);
}

}  // namespace
