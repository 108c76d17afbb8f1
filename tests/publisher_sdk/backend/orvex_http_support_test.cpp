#include "publisher_sdk/backend/orvex_http_support.h"

#include "engine/core/world.h"
#include "engine/platform/date_time.h"
#include "engine/platform/web_request.h"
#include "engine/sdk/advertising_id_client.h"
#include "publisher_sdk/backend/fake_server.h"
#include "publisher_sdk/backend/orvex_login_support.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/backend/text_encoding.h"
#include "tests/publisher_sdk/support/sdk_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Orvex::SDK::OrvexHttpSupport;
using Orvex::SDK::OrvexLoginSupport;
using Orvex::SDK::OrvexResultRequest;
using Orvex::SDK::OrvexUser;
using Orvex::SDK::WebRequest;
using testing_support::BackendServer;
using testing_support::HttpReply;
using testing_support::HttpRequestRecord;

class OrvexHttpSupportTest : public sdk_testing::SdkFixture {};
class ScriptedBackendTest : public sdk_testing::ScriptedBackendFixture {};

int64_t UnixNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string PathsOf(const std::vector<HttpRequestRecord>& requests) {
    std::string paths;
    for (const HttpRequestRecord& request : requests) paths += request.method + " " + request.path + "; ";
    return paths;
}

TEST_F(OrvexHttpSupportTest, LoginGoesOutWithItsBodyAndHeaders) {
    struct Case {
        const char* why;
        std::optional<engine::AdvertisingIdInfo> info;
        const char* adsIdText;
    };
    const Case cases[] = {
        {"the device gives an advertising id", engine::AdvertisingIdInfo{"ad-1", false}, "\"ad-1\""},
        {"the device gives none", std::nullopt, "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        world().System<engine::AdvertisingIdClient>().SetInfo(c.info);
        OrvexHttpSupport::SetToken("");
        const size_t before = Sent().size();

        Await(OrvexLoginSupport::LoginAsync());

        ASSERT_EQ(Sent().size(), before + 1);
        const HttpRequestRecord login = Sent().back();
        EXPECT_EQ(login.method, "POST");
        EXPECT_EQ(login.path, "/api/v1/user/login");
        EXPECT_EQ(login.body, std::string("{\n  \"adsId\": ") + c.adsIdText +
                                  ",\n  \"gamePackageId\": \"com.mosskit.corvane\",\n"
                                  "  \"deviceId\": \"0123456789abcdef0123456789abcdef\",\n  \"platform\": 0\n}");
        // "Bearer " with no token; the server trims the trailing space.
        EXPECT_EQ(login.Header("Authorization"), "Bearer");
        EXPECT_EQ(login.Header("Content-Type"), "application/json");
    }
}

TEST_F(OrvexHttpSupportTest, EveryCallCarriesTheTokenOfTheLastLogin) {
    // An older, still valid token from an earlier run is replaced by the login's own.
    server.SeedPlayer({.gamePackageId = "com.mosskit.corvane", .deviceId = "0123456789abcdef0123456789abcdef"});
    const std::string older =
        server.MintToken(server.Player("com.mosskit.corvane", "0123456789abcdef0123456789abcdef")->id, UnixNow() + 600);
    OrvexHttpSupport::SetToken(older);
    OrvexUser& user = LogIn();
    const std::string token = OrvexHttpSupport::Token();
    ASSERT_NE(token, older);

    Await(user.AddCoinAsync(1));
    Await(OrvexLoginSupport::LoadUser());
    Await(user.SaveAllAsync());

    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 4u) << PathsOf(sent);
    EXPECT_EQ(sent[0].Header("Authorization"), "Bearer " + older);
    for (size_t i = 1; i < sent.size(); ++i) {
        SCOPED_TRACE(sent[i].path);
        EXPECT_EQ(sent[i].Header("Authorization"), "Bearer " + token);
        EXPECT_EQ(sent[i].Header("Content-Type"), "application/json");
    }
    EXPECT_EQ(sent[2].method, "GET");
    EXPECT_EQ(sent[2].body, "");
}

TEST_F(OrvexHttpSupportTest, RequestTimesOutAfterTwentySecondsOfRealTime) {
    OrvexUser& user = LogIn();
    server.DelayRoute("PUT", "/api/v1/user/coin", 30s);  // answered only when the server stops
    const double start = world().GetClock().realTime;

    const OrvexResultRequest result = Await(user.AddCoinAsync(5), 0.25f);

    EXPECT_NEAR(world().GetClock().realTime - start, 20.0, 0.25 + 1e-6);  // within one frame
    EXPECT_EQ(result.code, "Request timeout");
    EXPECT_EQ(result.message, "Request timeout");
    EXPECT_FALSE(result.isSuccess);
    EXPECT_EQ(log().Count("Error: Request timeout"), 1);
    EXPECT_EQ(user.Coin(), 0);
}

TEST_F(OrvexHttpSupportTest, HttpErrorLogsItsTextAndTheAddressWithoutReadingTheBody) {
    OrvexUser& user = LogIn();
    server.FailRoute("PUT", "/api/v1/user/exp", 500);

    const OrvexResultRequest result = Await(user.AddExpAsync(3));

    EXPECT_EQ(result.code, "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(log().Count("Error: HTTP/1.1 500 Internal Server Error" + Address("/api/v1/user/exp")), 1);
}

TEST_F(ScriptedBackendTest, RedirectEndsTheCallAsAFailureWithoutSendingTheBodyOn) {
    elsewhere.Route("POST", "/api/v1/user/login", [](const HttpRequestRecord&) {
        return HttpReply{200, R"({"data":{},"isSuccess":true})", {{"Content-Type", "application/json"}}};
    });
    const std::string target = elsewhere.BaseUrl() + "/api/v1/user/login";
    scripted.Route("POST", "/api/v1/user/login", [target](const HttpRequestRecord&) {
        return HttpReply{307, "", {{"Location", target}}};
    });

    const OrvexResultRequest result = Await(OrvexLoginSupport::LoginAsync());

    EXPECT_EQ(scripted.RequestCount(), 1u);
    EXPECT_EQ(elsewhere.RequestCount(), 0u);
    EXPECT_FALSE(result.isSuccess);
    EXPECT_EQ(result.code, "HTTP/1.1 307 Temporary Redirect");
    EXPECT_EQ(log().Count("Error: HTTP/1.1 307 Temporary Redirect" + scripted.BaseUrl() + "/api/v1/user/login"), 1);
    EXPECT_FALSE(OrvexLoginSupport::IsLoggeds());
}

TEST_F(OrvexHttpSupportTest, RefusedTokenLogsInOnceAndResendsReloadingTheSameRecord) {
    OrvexUser& user = LogIn();
    int coinChanges = 0;
    int reloads = 0;
    user.onChangeCoin.Add([&](int32_t coin) { coinChanges += coin == 5 ? 1 : 100; });
    user.onReLoadUser.Add([&] { ++reloads; });
    server.RevokeTokens();
    const size_t before = Sent().size();

    const OrvexResultRequest result = Await(user.AddCoinAsync(5));

    EXPECT_TRUE(result.isSuccess);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), before + 3) << PathsOf(sent);
    EXPECT_EQ(sent[before].status, 401);
    EXPECT_EQ(sent[before + 1].path, "/api/v1/user/login");
    EXPECT_EQ(sent[before + 2].path, "/api/v1/user/coin");
    EXPECT_EQ(sent[before + 2].Header("Authorization"), "Bearer " + OrvexHttpSupport::Token());
    EXPECT_NE(sent[before].Header("Authorization"), sent[before + 2].Header("Authorization"));
    EXPECT_EQ(OrvexLoginSupport::User(), &user);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(coinChanges, 1);
    EXPECT_EQ(log().CountContaining("Error:"), 0);
}

TEST_F(OrvexHttpSupportTest, BackendRefusingEveryFreshTokenEndsAfterOneResend) {
    OrvexUser& user = LogIn();
    server.SetRejectAllTokens(true);
    const size_t before = Sent().size();

    const OrvexResultRequest result = Await(user.AddCoinAsync(5));

    const auto sent = Sent();
    ASSERT_EQ(sent.size(), before + 3) << PathsOf(sent);  // the request, one login, one resend
    EXPECT_EQ(sent[before + 1].path, "/api/v1/user/login");
    EXPECT_EQ(result.code, "HTTP/1.1 401 Unauthorized");
    EXPECT_EQ(log().Count("Error: HTTP/1.1 401 Unauthorized" + Address("/api/v1/user/coin")), 1);
    EXPECT_EQ(user.Coin(), 0);
}

TEST_F(OrvexHttpSupportTest, FailedReloginEndsTheRequestWithItsOwn401) {
    OrvexUser& user = LogIn();
    server.RevokeTokens();
    server.SetLoginMode(BackendServer::LoginMode::Http500);
    const size_t before = Sent().size();

    const OrvexResultRequest result = Await(user.AddCoinAsync(5));

    EXPECT_EQ(Sent().size(), before + 2) << PathsOf(Sent());
    EXPECT_EQ(result.code, "HTTP/1.1 401 Unauthorized");
    EXPECT_EQ(log().Count("Error: HTTP/1.1 500 Internal Server Error" + Address("/api/v1/user/login")), 1);
    EXPECT_EQ(log().Count("Error: HTTP/1.1 401 Unauthorized" + Address("/api/v1/user/coin")), 1);
}

TEST_F(OrvexHttpSupportTest, LoginAnswered401IsAPlainFailure) {
    server.SetLoginMode(BackendServer::LoginMode::Http401);

    const OrvexResultRequest result = Await(OrvexLoginSupport::LoginAsync());

    EXPECT_EQ(Sent().size(), 1u);
    EXPECT_EQ(result.code, "HTTP/1.1 401 Unauthorized");
    EXPECT_FALSE(OrvexLoginSupport::IsLoggeds());
}

TEST_F(OrvexHttpSupportTest, ExpiredTokenIsRenewedBeforeTheRequest) {
    OrvexUser& user = LogIn();
    // The client's clock moves past the token's hour; the server's does not, so the new one passes.
    engine::SystemClock::SetFakeNow(engine::DateTime::UtcNow().AddHours(2));
    const size_t before = Sent().size();

    const OrvexResultRequest result = Await(user.AddCoinAsync(2));

    engine::SystemClock::ClearFake();
    EXPECT_TRUE(result.isSuccess);
    EXPECT_EQ(log().Count("Token Expired"), 1);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), before + 2) << PathsOf(sent);
    EXPECT_EQ(sent[before].path, "/api/v1/user/login");
    EXPECT_EQ(sent[before].Header("Authorization"), "Bearer");
    EXPECT_EQ(sent[before + 1].Header("Authorization"), "Bearer " + OrvexHttpSupport::Token());
}

TEST_F(OrvexHttpSupportTest, ExpiredStoredTokenMakesTheLoginLogInFirst) {
    LogIn();
    engine::SystemClock::SetFakeNow(engine::DateTime::UtcNow().AddHours(2));
    const size_t before = Sent().size();

    Await(OrvexLoginSupport::LoginAsync());

    engine::SystemClock::ClearFake();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), before + 2) << PathsOf(sent);
    EXPECT_EQ(sent[before].Header("Authorization"), "Bearer");
    EXPECT_EQ(sent[before + 1].path, "/api/v1/user/login");
    EXPECT_NE(sent[before + 1].Header("Authorization"), "Bearer");
}

TEST_F(OrvexHttpSupportTest, UnreadableStoredTokenIsLoggedAndSentAsItIs) {
    OrvexHttpSupport::SetToken("not-a-token");

    Await(OrvexLoginSupport::LoginAsync());

    EXPECT_EQ(log().Count("Invalid JWT token"), 1);
    EXPECT_EQ(log().Count("The token has no payload"), 1);
    EXPECT_EQ(Sent().front().Header("Authorization"), "Bearer not-a-token");
}

TEST_F(OrvexHttpSupportTest, FakeBackendTokenNeverReachesARealBackend) {
    OrvexHttpSupport::SetToken(Orvex::SDK::FakeServer::kAccessToken);

    Await(OrvexLoginSupport::LoginAsync());

    EXPECT_EQ(Sent().front().Header("Authorization"), "Bearer");
    EXPECT_EQ(log().CountContaining("the offline backend's token is never sent"), 1);
}

TEST_F(OrvexHttpSupportTest, DebugLogCarriesNeitherHeadersNorTokens) {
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

TEST_F(ScriptedBackendTest, DebugLogMasksATokenWhoseMemberNameIsSpelledWithAnEscape) {
    config->isDebugMode = true;
    const std::string token = "eyJhbGciOiJIUzI1NiJ9.escaped-name.signature";
    const std::string rest = R"("},"isSuccess":true,"statusCode":200,"success":{"code":"OK","message":"caf\u00e9"}})";
    AnswerLogin(R"({"data":{"access\u0054oken":")" + token + rest);

    Await(OrvexLoginSupport::LoginAsync());

    EXPECT_EQ(OrvexHttpSupport::Token(), token);
    EXPECT_EQ(log().CountContaining(token), 0);
    EXPECT_EQ(log().Count(R"({"data":{"access\u0054oken":"***)" + rest), 1);
}

TEST_F(OrvexHttpSupportTest, RefusedBaseAddressFailsWithoutSending) {
    struct Case {
        const char* domain;
        const char* error;
    };
    const Case cases[] = {
        {"http://backend.example.com",
         "The backend address is refused: plain http is allowed only to a loopback address"},
        {"https://player:secret@backend.example.com",
         "The backend address is refused: the address carries a user name or password"},
        {"", "The backend address is refused: the address is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.domain);
        http->domain = c.domain;
        log().Clear();

        const OrvexResultRequest result = Await(OrvexLoginSupport::LoginAsync());

        EXPECT_EQ(result.code, c.error);
        EXPECT_EQ(log().Count(std::string("Error: ") + c.error + "/api/v1/user/login"), 1);
        EXPECT_EQ(log().CountContaining("secret"), 0);
    }
    EXPECT_TRUE(Sent().empty());
}

TEST_F(OrvexHttpSupportTest, ErrorInsideTheRequestEndsItAsAFailure) {
    config->isFakeServer = true;
    config->gameConfig = "not json";

    const OrvexResultRequest result = Await(OrvexLoginSupport::LoginAsync());

    EXPECT_FALSE(result.isSuccess);
    EXPECT_EQ(result.code, "The settings' gameConfig is not a JSON object text");
    EXPECT_EQ(log().Count("Error: The settings' gameConfig is not a JSON object text/api/v1/user/login"), 1);
    EXPECT_FALSE(OrvexLoginSupport::IsLoggeds());
}

TEST_F(OrvexHttpSupportTest, CallbackFormSendsTheSameRequestWithoutTheTokenRefresh) {
    struct Case {
        const char* path;
        std::string body;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"/api/v1/user/coin", "{\n  \"coin\": 2\n}", {"success 1"}},
        {"/api/v1/user/exp", "{\n  \"exp\": 3\n}", {"fail 3 HTTP/1.1 500 Internal Server Error"}},
    };
    LogIn();
    const std::string token = OrvexHttpSupport::Token();
    server.FailRoute("PUT", "/api/v1/user/exp", 500);
    // Expired on the client's clock only: the awaitable form would log in again first.
    engine::SystemClock::SetFakeNow(engine::DateTime::UtcNow().AddHours(2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<std::string> calls;
        std::string text;
        const size_t before = Sent().size();

        const engine::RoutineHandle routine = OrvexHttpSupport::SendRequest(
            c.path, "PUT", c.body,
            [&](const WebRequest& record) {
                calls.push_back("success " + std::to_string(record.result));
                text = record.text;
            },
            [&](const WebRequest& record) {
                calls.push_back("fail " + std::to_string(record.result) + " " + record.error);
            });

        EXPECT_TRUE(routine.IsRunning());
        ASSERT_TRUE(StepUntilDone([&] { return !routine.IsRunning(); }));
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(text.empty(), c.calls.front().starts_with("fail"));
        ASSERT_EQ(Sent().size(), before + 1) << PathsOf(Sent());
        EXPECT_EQ(Sent().back().path, c.path);
        EXPECT_EQ(Sent().back().body, c.body);
        EXPECT_EQ(Sent().back().Header("Authorization"), "Bearer " + token);
    }
    engine::SystemClock::ClearFake();
    EXPECT_EQ(log().Count("Token Expired"), 0);
    EXPECT_EQ(log().Count("Error: HTTP/1.1 500 Internal Server Error" + Address("/api/v1/user/exp")), 1);
}

TEST_F(OrvexHttpSupportTest, WithoutAnActiveInstanceBothFormsEndWithAnError) {
    struct Case {
        const char* why;
        std::function<void()> remove;
        const char* error;
    };
    const Case cases[] = {
        {"its object is inactive", [this] { http->gameObject()->SetActive(false); },
         "OrvexHttpSupport cannot run the request: its object is inactive"},
        {"it is gone", [this] { engine::DestroyImmediate(http->gameObject()); },
         "OrvexHttpSupport has no instance to send the request"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.remove();
        int calls = 0;
        const auto count = [&](const WebRequest&) { ++calls; };

        const engine::Task<WebRequest> awaited = OrvexHttpSupport::SendRequest("/api/v1/user/info", "GET", "");

        ASSERT_TRUE(awaited.IsFaulted());
        EXPECT_EQ(Orvex::SDK::ErrorText(awaited.Exception()), c.error);
        try {
            OrvexHttpSupport::SendRequest("/api/v1/user/info", "GET", "", count, count);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), c.error);
        }
        Step(2);
        EXPECT_EQ(calls, 0);
    }
    EXPECT_TRUE(Sent().empty());
}

// Sets a flag when the coroutine frame holding it is destroyed.
struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

engine::Task<void> AwaitInfo(bool& resumed, bool& frameDestroyed) {
    FrameGuard guard{&frameDestroyed};
    co_await OrvexHttpSupport::SendRequest("/api/v1/user/info", "GET", "");
    resumed = true;
}

TEST_F(OrvexHttpSupportTest, DestroyingTheTransportMidRequestFreesWhatAwaitsIt) {
    server.DelayRoute("GET", "/api/v1/user/info", 500ms);
    bool resumed = false;
    bool frameDestroyed = false;
    AwaitInfo(resumed, frameDestroyed).Forget();
    ASSERT_TRUE(StepUntilDone([&] { return !Sent().empty(); }));

    engine::DestroyImmediate(http->gameObject());
    Step(2);

    EXPECT_FALSE(resumed);
    EXPECT_TRUE(frameDestroyed);
}

TEST_F(OrvexHttpSupportTest, ProbeRaisesOnlyTransitions) {
    int connected = 0;
    int disconnected = 0;
    http->onInternetConnected.Add([&] { ++connected; });
    http->onInternetDisconnected.Add([&] { ++disconnected; });
    auto& requests = world().System<engine::WebRequests>();
    // The probe waits 5 s after each outcome; then the next one goes out and its outcome is handled.
    auto nextProbe = [&] {
        Step(1, 5.0f);
        EXPECT_EQ(requests.PendingCount(), 1u);
        EXPECT_TRUE(StepUntilDone([&] { return requests.PendingCount() == 0; }));
    };

    ASSERT_TRUE(StepUntilDone([&] { return requests.PendingCount() == 0; }));
    EXPECT_EQ(connected, 1);
    nextProbe();
    nextProbe();
    EXPECT_EQ(connected, 1);
    EXPECT_TRUE(http->IsInternetConnected());

    server.SetProbeStatus(503);
    nextProbe();
    EXPECT_EQ(disconnected, 1);
    nextProbe();
    EXPECT_EQ(disconnected, 1);
    EXPECT_FALSE(http->IsInternetConnected());

    server.SetProbeStatus(200);
    nextProbe();
    EXPECT_EQ(connected, 2);
    EXPECT_EQ(server.Requests().size(), 6u);
}

TEST_F(OrvexHttpSupportTest, FirstProbeFailureFiresNothing) {
    server.SetProbeStatus(503);
    auto* probe = Spawn<OrvexHttpSupport>("SecondPlugin");
    int events = 0;
    probe->onInternetConnected.Add([&] { ++events; });
    probe->onInternetDisconnected.Add([&] { ++events; });
    auto& requests = world().System<engine::WebRequests>();

    ASSERT_TRUE(StepUntilDone([&] { return requests.PendingCount() == 0; }));
    Step(1, 5.0f);
    ASSERT_TRUE(StepUntilDone([&] { return requests.PendingCount() == 0; }));

    EXPECT_EQ(events, 0);
    EXPECT_FALSE(probe->IsInternetConnected());
}

TEST_F(OrvexHttpSupportTest, StalledProbeGivesUpAfterTenSeconds) {
    int disconnected = 0;
    http->onInternetDisconnected.Add([&] { ++disconnected; });
    auto& requests = world().System<engine::WebRequests>();
    ASSERT_TRUE(StepUntilDone([&] { return requests.PendingCount() == 0; }));
    ASSERT_TRUE(http->IsInternetConnected());
    server.DelayRoute("GET", "/probe", 30s);
    const double start = world().GetClock().realTime;

    ASSERT_TRUE(StepUntilDone([&] { return disconnected == 1; }, 0.25f));

    // 5 s until the next probe, then its own 10 s limit.
    EXPECT_NEAR(world().GetClock().realTime - start, 15.0, 0.25 + 1e-6);
}

TEST_F(OrvexHttpSupportTest, ProbeOverPlainHttpToARemoteHostIsRefused) {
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
