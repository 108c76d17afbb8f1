/*
 * Exercises the backend test server through the SDK's own transport, on a virtual clock: reward
 * polling, shop money, claiming, token expiry and a backend that stops answering. Every test logs
 * in first, then sets up or drives the server and sends requests, mostly through Call, which
 * awaits the reply and returns its JSON envelope. The order of the calls is the scenario, since
 * the server keeps poll counts, players and a request log between them. Some checks read that log
 * or the player record directly, to see effects the replies do not show.
 */
#include "tests/support/backend_server.h"

#include "engine/platform/web_request.h"
#include "publisher_sdk/backend/orvex_http_support.h"
#include "publisher_sdk/backend/orvex_result_request.h"
#include "tests/publisher_sdk/support/virtual_clock_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using Orvex::SDK::OrvexHttpSupport;
using Orvex::SDK::WebRequest;
using Json = nlohmann::ordered_json;

class BackendServerTest : public sdk_testing::VirtualClockFixture {
protected:
    static constexpr const char* kPackage = "com.mosskit.corvane";
    static constexpr const char* kDevice = "0123456789abcdef0123456789abcdef";

    // The reply envelope of one request through the SDK's transport.
    Json Call(const std::string& method, const std::string& path, const std::string& body = "") {
        const WebRequest request = Await(OrvexHttpSupport::SendRequest(path, method, body));
        // EXPECT, as ASSERT_ cannot be used in a function that returns a value; the test goes on
        // with whatever came back.
        EXPECT_EQ(request.result, WebRequest::kSuccess) << request.error;
        // An empty body becomes an empty object, so that it still parses.
        return Orvex::SDK::ParseReplyObject(request.text.empty() ? "{}" : request.text);
    }
    // A reply without the field counts as not granted.
    bool PollGrants() { return Call("GET", "/api/v1/user/reward").value("isSuccess", false); }
    void ReportTypeAds(int typeAds) {
        EXPECT_TRUE(Call("PUT", "/api/v1/user/type-ads", Json{{"typeAds", typeAds}}.dump())["isSuccess"]);
    }
    // One request with the given bearer token, past the SDK's token handling.
    long StatusWithToken(const std::string& path, const std::string& token) {
        engine::WebRequestSpec spec;
        spec.url = server.BaseUrl() + path;
        spec.headers = {{"Authorization", "Bearer " + token}};
        return Await(engine::WebRequests::SendAsync(spec)).responseCode;
    }
};

TEST_F(BackendServerTest, RewardIsGrantedAtTheConfiguredPollCountedFromTheLastReport) {
    // Each report restarts the count: polls 1, 2 and 3 after the first give no, yes, no, and polls
    // 1 and 2 after the second give no, yes.
    server.SetConfirmAtPoll(2);
    LogIn();

    ReportTypeAds(0);
    const bool first = PollGrants();
    const bool second = PollGrants();
    const bool third = PollGrants();
    ReportTypeAds(0);
    const bool afterReport = PollGrants();
    const bool secondAfterReport = PollGrants();

    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_FALSE(third);
    EXPECT_FALSE(afterReport);
    EXPECT_TRUE(secondAfterReport);
}

TEST_F(BackendServerTest, NeverConfirmsUnlessConfiguredAndAnswersRewardNotFound) {
    LogIn();
    ReportTypeAds(0);

    const Json reply = Call("GET", "/api/v1/user/reward");

    EXPECT_FALSE(reply["isSuccess"]);
    // The code sits under "success" even when isSuccess is false.
    EXPECT_EQ(reply["success"]["code"], "REWARD_NOT_FOUND");
}

TEST_F(BackendServerTest, ShopRewardCreditsMoneyAndAGrantedRewardIsClaimedOnce) {
    server.SetConfirmAtPoll(1);
    server.SetShopRewardMoney(30);
    LogIn();

    ReportTypeAds(0);
    const Json normal = Call("GET", "/api/v1/user/reward");
    const int32_t moneyAfterNormal = server.Player(kPackage, kDevice)->money;
    ReportTypeAds(1);
    Call("GET", "/api/v1/user/reward");
    const int32_t moneyAfterShop = server.Player(kPackage, kDevice)->money;
    // The id comes from the first, normal reward; the shop poll in between must not disturb it.
    const std::string claim = Json{{"rewardId", normal["data"]["id"]}}.dump();
    const Json claimed = Call("POST", "/api/v1/user/reward/received", claim);
    const Json again = Call("POST", "/api/v1/user/reward/received", claim);

    EXPECT_EQ(moneyAfterNormal, 0);
    EXPECT_EQ(moneyAfterShop, 30);
    EXPECT_TRUE(claimed["isSuccess"]);
    EXPECT_EQ(claimed["data"], Json({{"coin", 1}}));
    EXPECT_EQ(again["success"]["code"], "REWARD_ALREADY_RECEIVED");
    // Still 1 after two claims: the refused one credited nothing.
    EXPECT_EQ(server.Player(kPackage, kDevice)->coin, 1);
}

TEST_F(BackendServerTest, TokensExpireAndArrivalsAreStampedOnTheClockItIsGiven) {
    server.SetTokenTtlSeconds(5);
    LogIn();
    // Kept in a local so that all three checks carry the very same token.
    const std::string token = OrvexHttpSupport::Token();

    const long fresh = StatusWithToken("/api/v1/user/info", token);
    StepVirtualSeconds(5.5);
    const long stillValid = StatusWithToken("/api/v1/user/info", token);  // exp is not yet below now
    StepVirtualSeconds(1.0);
    const long expired = StatusWithToken("/api/v1/user/info", token);

    EXPECT_EQ(fresh, 200);
    EXPECT_EQ(stillValid, 200);
    EXPECT_EQ(expired, 401);
    const auto requests = Sent();
    // The login and three token checks. ASSERT, because the next line indexes up to 3; entries 1
    // and 3 lie 5.5 + 1.0 = 6.5 seconds apart.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_NEAR(requests[3].time - requests[1].time, 6.5, 1e-4);  // frames of a float 1/60 s
}

TEST_F(BackendServerTest, AwayItHoldsEveryRequestUntilItsClientGivesUpAndServesNoneOfThem) {
    LogIn();
    // After LogIn, whose own request would otherwise be held as well.
    server.SetAnswering(false);
    engine::WebRequestSpec spec;
    spec.url = server.ProbeUrl();
    spec.timeoutSeconds = 1.0;
    // The log only grows, so its size before sending is the index the held request will get.
    const size_t heldIndex = server.Requests().size();
    const engine::Task<engine::WebRequestResult> held = engine::WebRequests::SendAsync(spec);
    // Zero-length frames until the server holds it, so the time-out cannot come first on a busy machine.
    ASSERT_TRUE(StepUntilDone([&] { return server.Requests().size() > heldIndex; }));
    // Frames of virtual time, not waits for the reply: the request times out on that clock.
    ASSERT_TRUE(StepUntil([&] { return held.IsCompleted(); }, 120, kFrame));
    EXPECT_EQ(held.Result().error, "Request timeout");

    server.SetAnswering(true);
    EXPECT_EQ(Await(engine::WebRequests::SendAsync(spec)).responseCode, 200);
    EXPECT_TRUE(Call("GET", "/api/v1/user/info")["isSuccess"]);
    // The held request goes on once the server answers again, without reaching its handler.
    EXPECT_TRUE(StepUntilDone([&] { return server.Requests()[heldIndex].status != 0; }));
    // The status stays 0 while the request is held, hence the wait above.
    EXPECT_EQ(server.Requests()[heldIndex].status, 503);
}

}  // namespace
