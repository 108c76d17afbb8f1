/*
 * Calls RunHeadless with various options and judges it by its exit code, the log and the summary
 * it prints. A run ends when its simulated seconds are used up or its number of levels is won,
 * whichever comes first. Each set of options gets a new data folder, so no run inherits progress
 * from another. Figures on the virtual clock repeat exactly and are compared as text; the CPU time
 * is cut off or checked only for its form.
 */
#include "apps/corvane/headless_run.h"

#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

class HeadlessRunTest : public ::testing::Test {
protected:
    // A run on a data folder of its own, so that each starts from a new profile.
    corvane_app::AppOptions Options(std::string contentFolder = CORVANE_CONTENT_DIR) {
        corvane_app::AppOptions options;
        options.seconds = 6.0;
        // The counter gives data0, data1 and so on, a new name at each call.
        options.platform.dataFolder = (_folder.Path() / ("data" + std::to_string(_runs++))).string();
        options.contentFolder = std::move(contentFolder);
        return options;
    }
    std::string EmptyFolder() const {
        // The folder exists but holds nothing, so the run fails for want of content and not over a
        // bad path.
        const auto folder = _folder.Path() / "empty";
        std::filesystem::create_directories(folder);
        return folder.string();
    }
    // The summary without its CPU time, the one figure off the virtual clock.
    static std::string VirtualFigures(const std::string& summary) {
        // Without the marker, find gives npos and the whole text is kept.
        return summary.substr(0, summary.find("CPU time: "));
    }

    testing_support::LogCapture log;
    std::ostringstream out;

private:
    testing_support::TempFolder _folder{"corvane-run"};
    int _runs = 0;
};

TEST_F(HeadlessRunTest, PlaysTheFirstLevelForTheGivenTime) {
    corvane_app::AppOptions options = Options();
    // 30 frames a second for 6 s make the 180 frames expected in the log.
    options.framesPerSecond = 30;

    EXPECT_EQ(corvane_app::RunHeadless(options, out), 0);
    EXPECT_EQ(log.CountContaining("Played 180 frames (6.000000 s) in scene Level01"), 1);
    EXPECT_EQ(out.str().substr(0, out.str().find("Tank model")), "Levels won: 0\nLevels lost: 0\nMoney: 0\nGems: 0\n");
    EXPECT_NE(out.str().find("\nSimulated time: 6.00 s\nCPU time: "), std::string::npos) << out.str();
}

TEST_F(HeadlessRunTest, StopsOnceTheLevelsAreWonAndPrintsTheSummary) {
    corvane_app::AppOptions options = Options();
    options.levels = 1;
    options.seconds = 10.0 * 60.0;

    EXPECT_EQ(corvane_app::RunHeadless(options, out), 0);
    // The reward of the first level is in, and the next level is ready when the run stops.
    EXPECT_EQ(log.CountContaining("s) in scene Level02"), 1);
    // The cut position is found in the full text but holds for the shortened one too, since the
    // simulated time is printed before the CPU time.
    EXPECT_EQ(VirtualFigures(out.str()).substr(0, out.str().find("Simulated time: ")),
              "Levels won: 1\nLevels lost: 0\nMoney: 600\nGems: 0\nTank model: Scout\n");
    const std::string summary = out.str();
    const size_t simulated = summary.find("Simulated time: ");
    ASSERT_NE(simulated, std::string::npos) << summary;
    // 16 is the length of "Simulated time: ", and stod stops at the " s" after the number. Less
    // than 600 s shows that the won level ended the run, not the time limit.
    EXPECT_LT(std::stod(summary.substr(simulated + 16)), 10.0 * 60.0);
    EXPECT_NE(summary.find(" s\nCPU time: "), std::string::npos) << summary;
    EXPECT_TRUE(summary.ends_with(" s\n")) << summary;
}

TEST_F(HeadlessRunTest, TheSameSeedReplaysAlike) {
    std::string summaries[3];
    const uint32_t seeds[3] = {7, 7, 99};
    for (int i = 0; i < 3; ++i) {
        corvane_app::AppOptions options = Options();
        options.levels = 1;
        options.seconds = 10.0 * 60.0;
        options.seed = seeds[i];
        // A stream for each run keeps the summaries apart; the fixture's stream would gather all
        // three.
        std::ostringstream summary;
        ASSERT_EQ(corvane_app::RunHeadless(options, summary), 0);
        summaries[i] = VirtualFigures(summary.str());
    }

    EXPECT_EQ(summaries[0], summaries[1]);
    // The enemies' fire follows the seed, and with it how long the level takes.
    EXPECT_NE(summaries[0], summaries[2]);
}

TEST_F(HeadlessRunTest, ContentThatCannotBeReadEndsTheRunWithAnError) {
    const std::string content = EmptyFolder();

    EXPECT_EQ(corvane_app::RunHeadless(Options(content), out), 1);
    EXPECT_EQ(log.Count("Cannot read the game content from " + content), 1);
    EXPECT_EQ(log.CountContaining("Played"), 0);
    // The summary is left out as well, so a caller reading the output gets no figures for a game
    // that was not played.
    EXPECT_EQ(out.str(), "");
}

}  // namespace
