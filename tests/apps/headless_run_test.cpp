#include "apps/corvane/headless_run.h"

#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class HeadlessRunTest : public ::testing::Test {
protected:
    corvane_app::AppOptions Options(std::string contentFolder) const {
        corvane_app::AppOptions options;
        options.seconds = 6.0;
        options.platform.dataFolder = (_folder.Path() / "data").string();
        options.contentFolder = std::move(contentFolder);
        return options;
    }
    std::string EmptyFolder() const {
        const auto folder = _folder.Path() / "empty";
        std::filesystem::create_directories(folder);
        return folder.string();
    }

    testing_support::LogCapture log;

private:
    testing_support::TempFolder _folder{"corvane-run"};
};

TEST_F(HeadlessRunTest, PlaysTheFirstLevelForTheGivenTime) {
    corvane_app::AppOptions options = Options(CORVANE_CONTENT_DIR);
    options.framesPerSecond = 30;

    EXPECT_EQ(corvane_app::RunHeadless(options), 0);
    EXPECT_EQ(log.CountContaining("Played 180 frames (6.000000 s) in scene Level01"), 1);
}

TEST_F(HeadlessRunTest, ContentThatCannotBeReadEndsTheRunWithAnError) {
    const std::string content = EmptyFolder();

    EXPECT_EQ(corvane_app::RunHeadless(Options(content)), 1);
    EXPECT_EQ(log.Count("Cannot read the game content from " + content), 1);
    EXPECT_EQ(log.CountContaining("Played"), 0);
}

}  // namespace
