/*
 * Types whole scripts into RunInteractive through a string stream and checks the text it answers
 * with, on the shipped content. The fixture prepares the options, which a test may still change
 * before it calls Play, and Play returns the answers of the entire session as one string. The
 * tests cover a session with good and refused commands, one that ends with its input, and one
 * whose game cannot boot.
 */
#include "apps/corvane/interactive_run.h"

#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

class InteractiveRunTest : public ::testing::Test {
protected:
    InteractiveRunTest() {
        options.framesPerSecond = 30;
        // The folder member is declared last but is already built here, since all members are
        // initialised before the constructor's body runs.
        options.platform.dataFolder = (_folder.Path() / "data").string();
        options.contentFolder = CORVANE_CONTENT_DIR;
    }

    // The answers to `commands`, typed one a line.
    std::string Play(const std::string& commands, int expectedExitCode = 0) {
        std::istringstream in(commands);
        std::ostringstream out;
        // A wrong exit code is reported without stopping, so the answers still reach the caller's
        // checks.
        EXPECT_EQ(corvane_app::RunInteractive(options, in, out), expectedExitCode);
        return out.str();
    }

    corvane_app::AppOptions options;
    testing_support::LogCapture log;

private:
    testing_support::TempFolder _folder{"corvane-interactive"};
};

TEST_F(InteractiveRunTest, ClickAndStepShowOnTheScreenAndRefusedCommandsChangeNothing) {
    // At 30 frames a second the first click adds 2/30 s, hence 6.07 s after both steps; the
    // accepted press and release add 2/30 s more, hence 6.13 s. Refused commands take no time. The
    // step after quit must not run, or the summary would show over 100 s.
    const std::string answers = Play(
        "step 5\n"
        "\n"
        "click MainMenu/PreBattleGroup/SettingsButton\n"
        "step 1\n"
        "screen\n"
        "fire\n"
        "press 5000 10\n"
        "release\n"
        "click SettingsPopup/NoSuchButton\n"
        "click MainMenu/BattleGroup/SettingsRestartGroup/SettingsButton\n"
        "step 0\n"
        "press 100 100\n"
        "press 100 100\n"
        "click SettingsPopup/BackButton\n"
        "release\n"
        "drag 10 10\n"
        "quit\n"
        "step 100\n");

    // A click is two frames, a press and a release one each: 5 s + 4 frames + 1 s.
    const std::string expected[] = {
        "Type a command a line; help lists them.\n",
        "step 5: now at 5.00 s\n",
        "click MainMenu/PreBattleGroup/SettingsButton: done\n",
        "step 1: now at 6.07 s\n",
        "Canvas UIRoot/Popup\n  SettingsPopup(Clone)\n",
        "\n    Title: Label \"SETTINGS\"\n",
        "unknown command \"fire\"; help lists them\n",
        "press: 5000 10 is off the 1920 x 1080 screen\n",
        "release: no finger is down\n",
        "click SettingsPopup/NoSuchButton: not found\n",
        "click MainMenu/BattleGroup/SettingsRestartGroup/SettingsButton: inactive\n",
        "step: 0 is out of range: more than 0 and at most 3600 seconds\n",
        "press 100 100: done\n",
        "press: a finger is already down; release it first\n",
        "click SettingsPopup/BackButton: the touch is still down\n",
        "release: done\n",
        "drag: no finger is down; press first\n",
        "Levels won: 0\nLevels lost: 0\nMoney: 0\nGems: 0\nTank model: Scout\nSimulated time: 6.13 s\nCPU time: ",
    };
    size_t at = 0;
    for (const std::string& part : expected) {
        const size_t found = answers.find(part, at);
        ASSERT_NE(found, std::string::npos) << "no \"" << part << "\" after\n" << answers.substr(at);
        // The search goes on behind the last match, so the parts must come in this order, though
        // other text may stand between them.
        at = found + part.size();
    }
    // The CPU time differs from run to run, so only its unit is checked.
    EXPECT_TRUE(answers.ends_with(" s\n")) << answers;
}

TEST_F(InteractiveRunTest, TheEndOfTheInputQuitsAndSavesLikeQuit) {
    // The last line has no newline and must still be carried out.
    const std::string answers = Play("step 2\nhelp");

    EXPECT_NE(answers.find("\nstep SECONDS  play that many seconds"), std::string::npos) << answers;
    // The summary follows the help's last line directly, so the end of the input adds no answer of
    // its own.
    EXPECT_NE(answers.find("\nquit          save and end\nLevels won: 0\n"), std::string::npos) << answers;
    EXPECT_NE(answers.find("\nSimulated time: 2.00 s\n"), std::string::npos) << answers;
    EXPECT_EQ(log.Count("SaveData"), 1);
}

TEST_F(InteractiveRunTest, AGameThatCannotBootAnswersNothing) {
    options.contentFolder = (std::filesystem::path(CORVANE_CONTENT_DIR) / "no-such-folder").string();

    // Even the greeting is missing, so it may be printed only once the game has booted.
    EXPECT_EQ(Play("step 1\n", 1), "");
    EXPECT_EQ(log.Count("Cannot read the game content from " + options.contentFolder), 1);
}

}  // namespace
