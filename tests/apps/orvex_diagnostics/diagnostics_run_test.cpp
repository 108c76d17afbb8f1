// Runs the harness executable, as CI does, against the local backend server: its tokens expire
// within the harness's 6 s waits, so the run takes about 40 s of wall-clock time.
#include "engine/platform/read_file.h"
#include "publisher_sdk/config/orvex_config.h"
#include "tests/support/backend_server.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct ProcessOutcome {
    int exitCode = -1;   // -1 when it did not exit by itself
    std::string output;  // standard output and standard error, interleaved
};

// Runs the program with `args` and collects its output; a run that outlasts `limit` is killed.
ProcessOutcome RunProgram(const std::vector<std::string>& args, std::chrono::seconds limit) {
    const testing_support::TempFolder folder("diagnostics-run");
    const std::filesystem::path log = folder.Path() / "output.log";
    testing_support::ChildProcess child(args, log);
    ProcessOutcome outcome;
    outcome.exitCode = child.WaitForExit(limit).value_or(-1);
    outcome.output = testing_support::TempFolder::Read(log);
    return outcome;
}

// The harness's own lines of the output, each as "I " or "E " (plain or error) and the message.
std::vector<std::string> HarnessLines(const std::string& output) {
    static const char* const kPrefixes[] = {"Test", "LoadBanner", "ParseGameConfigToObject", "GameConfig "};
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.size() < 4 || (line.rfind("[I] ", 0) != 0 && line.rfind("[E] ", 0) != 0)) continue;
        const std::string message = line.substr(4);
        for (const char* prefix : kPrefixes) {
            if (message.rfind(prefix, 0) != 0) continue;
            lines.push_back(line.substr(1, 1) + " " + message);
            break;
        }
    }
    return lines;
}

TEST(DiagnosticsRunTest, SequenceRunsToItsEndAgainstTheLocalBackend) {
    testing_support::BackendServer server;
    server.SetTokenTtlSeconds(5);
    server.SetConfirmAtPoll(1);
    server.SetShopRewardMoney(5);
    const auto settings = Orvex::SDK::OrvexConfig::FromJson(
        engine::ReadFileContents(CORVANE_CONTENT_DIR "/config/OrvexDiagnostics.json").bytes);
    ASSERT_TRUE(settings);
    testing_support::BackendPlayer player;
    player.money = 10;
    player.ironSourceAppId = "app-key";
    player.tapJoyKey = "tapjoy-key";
    player.gameConfig = nlohmann::ordered_json::parse(settings->gameConfig);
    server.SetNewPlayerDefaults(player);

    const ProcessOutcome run =
        RunProgram({ORVEX_DIAGNOSTICS_EXECUTABLE, "--backend", server.BaseUrl(), "--probe", server.ProbeUrl()},
                   std::chrono::seconds(240));

    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> lines = HarnessLines(run.output);
    // Whether the shop's video is loaded in time depends on the wall clock's pace.
    ASSERT_GT(lines.size(), 6u) << run.output;
    EXPECT_TRUE(lines[6] == "I TestShowVideo Shop pass" || lines[6] == "E TestShowVideo fali") << lines[6];
    lines[6] = "(the shop's video)";
    const std::vector<std::string> expected = {
        "I TestLogin pass",
        "I TestLogin with Token",
        "I TestLogin pass",
        "I TestLogin with Token Expried",
        "I TestLogin pass",
        "I TestShowVideo Normal pass",
        "(the shop's video)",
        "I TestShowInterstitial pass",
        "I LoadBanner pass",
        "I TestShowTapJoy Pass",
        "I TestAddCoin pass",
        "I TestLogin with Token Expried",
        "I TestAddCoin pass",
        "I TestAddExp pass",
        "I TestAddMoney pass",
        "I TestSetLevelMapCurrentAync pass",
        "E TestSetHighRecord fail",
        "I TestSetWin pass",
        "I TestSetLose pass",
        "I TestLogin with Token Expried",
        "I TestAddCoin pass",
        "I TestAddExp pass",
        "I TestAddMoney pass",
        "I TestSetLevelMapCurrentAync pass",
        "I TestSetHighRecord pass",
        "I TestSetWin pass",
        "I TestSetLose pass",
        "I TestSetData pass",
        "I TestLogin with Token Expried",
        "I TestSetData pass",
        "I ParseGameConfigToObject pass",
        "I GameConfig number1 pass",
        "I GameConfig number2 pass",
        "I GameConfig number3 pass",
        "I GameConfig number4 pass",
        "I GameConfig number5 pass",
        "I GameConfig str1 pass",
        "I GameConfig str pass",
        "I GameConfig isBool1 pass",
        "I GameConfig isBool2 pass",
        "I GameConfig jsonArr pass",
        "I GameConfig numberArr pass",
        "I GameConfig strArr pass",
        "I GameConfig jsonItem pass",
    };
    EXPECT_EQ(lines, expected) << run.output;
    EXPECT_NE(run.output.find("[I] Token Expired"), std::string::npos);  // tokens expired within the waits
}

TEST(DiagnosticsRunTest, RemoteBackendIsRefusedBeforeAnythingIsCleared) {
    const ProcessOutcome run =
        RunProgram({ORVEX_DIAGNOSTICS_EXECUTABLE, "--backend", "https://api.orvex.example"}, std::chrono::seconds(60));

    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("[E] orvex_diagnostics: refused to run"), std::string::npos) << run.output;
    EXPECT_TRUE(HarnessLines(run.output).empty());
}

}  // namespace
