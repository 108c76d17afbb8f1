/*
 * Runs the automated self-test against the local server and the fake backend and compares the pass
 * and fail lines it logs, in order, with a list built from shared pieces. The sequence is one long
 * task that advances only while the virtual clock is stepped, so its waits for token expiry cost
 * no real time. Stored tokens and preferences are set before a run, as the sequence clears them
 * when it starts. Other cases cover a step that hangs, the connection handlers and the refusal of
 * a remote backend.
 */
#include "publisher_sdk/selftest/unit_test.h"

#include "engine/platform/player_prefs.h"
#include "publisher_sdk/backend/orvex_http_support.h"
#include "publisher_sdk/selftest/step_time_limit.h"
#include "tests/publisher_sdk/selftest/self_test_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::MediationEvent;
using Orvex::SDK::OrvexHttpSupport;
using Orvex::SDK::UnitTest;

// The 14 closing lines of a full run, in the order they are logged. They are the same for both
// backends, since both supply the same sample configuration.
const std::vector<std::string> kGameConfigPasses = {
    "I ParseGameConfigToObject pass", "I GameConfig number1 pass",  "I GameConfig number2 pass",
    "I GameConfig number3 pass",      "I GameConfig number4 pass",  "I GameConfig number5 pass",
    "I GameConfig str1 pass",         "I GameConfig str pass",      "I GameConfig isBool1 pass",
    "I GameConfig isBool2 pass",      "I GameConfig jsonArr pass",  "I GameConfig numberArr pass",
    "I GameConfig strArr pass",       "I GameConfig jsonItem pass",
};

// The first list is taken by value and extended, so the caller's own list is unchanged. Nested
// calls therefore read from the inside outwards: the innermost list comes first.
std::vector<std::string> Joined(std::vector<std::string> lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// The record checks of one round after a token's expiry, the high record's as given.
std::vector<std::string> RecordRound(const char* addMoney, const char* highRecord) {
    // Eight lines, of which two vary: money depends on the backend, and the high record also on
    // which round it is.
    return {"I TestLogin with Token Expried",    "I TestAddCoin pass", "I TestAddExp pass", addMoney,
            "I TestSetLevelMapCurrentAync pass", highRecord,           "I TestSetWin pass", "I TestSetLose pass"};
}

class UnitTestSequence : public sdk_testing::SelfTestFixture {
protected:
    UnitTestSequence() { harness = Spawn<UnitTest>("Harness"); }

    // Runs the whole sequence on the virtual clock.
    void RunSequence() {
        const engine::Task<void> run = harness->Test();
        // The call above only starts the sequence; stepping carries it on, for at most 600 virtual
        // seconds. Completion is checked before the fault, because a faulted task also counts as
        // completed and would otherwise go unnoticed.
        ASSERT_TRUE(StepVirtualUntil([&] { return run.IsCompleted(); }, 600.0));
        ASSERT_FALSE(run.IsFaulted()) << Orvex::SDK::ErrorText(run.Exception());
    }

    UnitTest* harness = nullptr;
};

TEST_F(UnitTestSequence, AgainstTheLocalBackendEveryCheckPassesButTheFirstHighRecord) {
    StartAds();  // a stored token and preference from an earlier run
    engine::PlayerPrefs::SetString("earlier", "run");
    log().Clear();

    RunSequence();

    // The list has 11 opening lines, two rounds of 8, 3 lines for the saved data and 14 for the
    // configuration, 44 in all. The rounds differ only in the high record, which fails in the
    // first and passes in the second.
    const std::vector<std::string> expected = Joined(
        Joined(Joined(Joined({"I TestLogin pass", "I TestLogin with Token", "I TestLogin pass",
                              "I TestLogin with Token Expried", "I TestLogin pass", "I TestShowVideo Normal pass",
                              "I TestShowVideo Shop pass", "I TestShowInterstitial pass", "I LoadBanner pass",
                              "I TestShowTapJoy Pass", "I TestAddCoin pass"},
                             RecordRound("I TestAddMoney pass", "E TestSetHighRecord fail")),
                      RecordRound("I TestAddMoney pass", "I TestSetHighRecord pass")),
               {"I TestSetData pass", "I TestLogin with Token Expried", "I TestSetData pass"}),
        kGameConfigPasses);
    EXPECT_EQ(HarnessLines(), expected);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("earlier"));
    EXPECT_EQ(Sent().front().Header("Authorization"), "Bearer");  // the earlier token was cleared
    // Four is the number of "Token Expried" lines in the expected list: one in the opening, one in
    // each round and one with the saved data.
    EXPECT_GE(log().Count("Token Expired"), 4);                   // tokens expired within the waits
}

TEST_F(UnitTestSequence, AgainstTheFakeBackendMoneyAndTheHighRecordFail) {
    config->isFakeServer = true;
    // This backend is not reached through the server, so the player defaults set there have no
    // effect and the sample configuration has to come from the settings.
    config->gameConfig = sampleGameConfig;

    RunSequence();

    // Money and the high record fail in both rounds here; the other lines match the run against
    // the local server.
    const std::vector<std::string> expected = Joined(
        Joined(Joined(Joined({"I TestLogin pass", "I TestLogin with Token", "I TestLogin pass",
                              "I TestLogin with Token Expried", "I TestLogin pass", "I TestShowVideo Normal pass",
                              "I TestShowVideo Shop pass", "I TestShowInterstitial pass", "I LoadBanner pass",
                              "I TestShowTapJoy Pass", "I TestAddCoin pass"},
                             RecordRound("E TestAddMoney fail", "E TestSetHighRecord fail")),
                      RecordRound("E TestAddMoney fail", "E TestSetHighRecord fail")),
               {"I TestSetData pass", "I TestLogin with Token Expried", "I TestSetData pass"}),
        kGameConfigPasses);
    EXPECT_EQ(HarnessLines(), expected);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(UnitTestSequence, StepThatNeverCompletesFailsAfterTheLimitAndTheSequenceGoesOn) {
    // A video that opens and never closes: the first show is still outstanding when the second asks.
    mediation.QueueRewardedVideoShow({{{MediationEvent::RewardedVideoOpened, 0.0}}});

    RunSequence();

    const std::vector<std::string> lines = HarnessLines();
    // Skips the five login lines and takes the next four, indexes 5 to 8. The hanging show
    // accounts for two of them, the time limit and the failure; the second show fails while the
    // first is outstanding, and the interstitial after them passes.
    const std::vector<std::string> shows(lines.begin() + 5, lines.begin() + 9);
    EXPECT_EQ(shows, (std::vector<std::string>{"E TestShowVideo did not complete within 40 s", "E TestShowVideo fali",
                                               "E TestShowVideo fali", "I TestShowInterstitial pass"}));
    // The final configuration check was still reached, so the hanging step did not end the
    // sequence.
    EXPECT_EQ(lines.back(), "I GameConfig jsonItem pass");
}

TEST_F(UnitTestSequence, SetsTheInternetActions) {
    RunSequence();
    server.SetProbeStatus(503);
    // The extra 0.1 s carries the clock past one whole probe interval, so a probe meets the
    // failing status before the good one is restored.
    StepVirtualSeconds(Orvex::SDK::OrvexHttpSupport::kProbeIntervalSeconds + 0.1);
    server.SetProbeStatus(200);
    StepVirtualSeconds(Orvex::SDK::OrvexHttpSupport::kProbeIntervalSeconds + 0.1);

    // Both lines are counted over the whole log, so a handler that ran twice would fail as well.
    EXPECT_EQ(log().Count("On Internet Disconected Pass"), 1);
    EXPECT_EQ(log().Count("On Internet Conected Pass"), 1);
}

TEST_F(UnitTestSequence, RefusesARemoteBackendUnlessAllowedAndThenTouchesNothing) {
    http->domain = "https://api.orvex.example";
    OrvexHttpSupport::SetToken("stored.token.value");
    engine::PlayerPrefs::SetString("earlier", "run");

    const engine::Task<void> refused = harness->Test();

    // The refusal is immediate: the task is complete with no frame stepped.
    EXPECT_TRUE(refused.IsCompleted());
    EXPECT_EQ(log().Count("UnitTest: refused to run: the backend is neither the fake one nor on a loopback address; "
                          "set allowRemoteBackend to run against it"),
              1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("earlier"));
    EXPECT_EQ(OrvexHttpSupport::Token(), "stored.token.value");
    // Two frames give a delayed request the chance to go out before the list is checked for being
    // empty.
    Step(2);
    EXPECT_TRUE(Sent().empty());

    harness->allowRemoteBackend = true;
    const engine::Task<void> allowed = harness->Test();
    // An unfinished task shows that the sequence is now under way. The preference and the token
    // are already gone without a step, so the clearing happens within the call itself, before its
    // first wait.
    EXPECT_FALSE(allowed.IsCompleted());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("earlier"));
    EXPECT_EQ(OrvexHttpSupport::Token(), "");
}

}  // namespace
