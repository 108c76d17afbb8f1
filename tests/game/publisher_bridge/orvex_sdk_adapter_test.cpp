/*
 * Reports a win or a loss through the bridge to the local backend, then checks the request sent
 * and the log lines written around it. The fixture logs in first because a report belongs to a
 * player record.
 */
#include "game/publisher_bridge/orvex_sdk_adapter.h"

#include "engine/core/game_object.h"
#include "tests/publisher_sdk/support/sdk_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The bridge over a logged-in player record on the local backend.
class OrvexSDKAdapterTest : public sdk_testing::SdkFixture {
protected:
    OrvexSDKAdapterTest() {
        adapter = engine::GameObject::Create("OrvexSDKAdapter")->AddComponent<Corvane::OrvexSDKAdapter>();
        LogIn();
        // Drops the lines the login wrote, so the exact list comparison below sees just what the
        // report logs.
        log().Clear();
    }

    void Report(bool isWin) {
        const engine::Task<void> report = adapter->SetWinLoseAsync(isWin);
        ASSERT_TRUE(StepUntilDone([&] { return report.IsCompleted(); }));
    }

    Corvane::OrvexSDKAdapter* adapter = nullptr;
};

TEST_F(OrvexSDKAdapterTest, ReportedResultIsLoggedBeforeAndAfterTheBackendAnswers) {
    Report(false);
    ASSERT_FALSE(Sent().empty());
    EXPECT_EQ(Sent().back().path, "/api/v1/user/win-lose");
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"SetWinLoseAsync False", "SetWinLoseAsync False success!"}));
}

TEST_F(OrvexSDKAdapterTest, RefusedReportIsLoggedAsAFailureWithTheMessage) {
    // The refusal is an HTTP status, not a lost connection: its status line, "HTTP/1.1 500
    // Internal Server Error", becomes the tail of the failure message.
    server.FailRoute("PUT", "/api/v1/user/win-lose", 500);
    Report(true);
    EXPECT_TRUE(log().Contains("SetWinLoseAsync True"));
    EXPECT_TRUE(log().Contains("SetWinLoseAsync True fail! HTTP/1.1 500 Internal Server Error"));
    EXPECT_FALSE(log().Contains("SetWinLoseAsync True success!"));
}

}  // namespace
