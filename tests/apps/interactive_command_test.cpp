/*
 * Gives ParseInteractiveCommand single lines and checks what comes back, without booting a game. A
 * good line yields a command and an empty error; a bad one yields no command and one line of
 * explanation. Both kinds are listed in tables whose loops trace the line at hand, so a failure
 * names its case. The last test takes the command list out of the help text, which must change
 * along with the commands.
 */
#include "apps/corvane/interactive_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using corvane_app::InteractiveVerb;
using corvane_app::ParsedInteractiveCommand;
using corvane_app::ParseInteractiveCommand;

// Positions run from 0 up to, but not including, these sizes: 1919.5 is accepted as x, while 1920
// and -1 are refused.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

TEST(InteractiveCommandTest, ReadsEachCommandWithItsArguments) {
    // Fields that a verb does not use are expected at zero or empty, so a stray value in them
    // fails the case.
    struct Case {
        std::string line;
        InteractiveVerb verb;
        float x, y;
        std::string widgetPath;
        double seconds;
    };
    // Blanks, tabs and a trailing carriage return around the words are ignored, and exponents are
    // read. 3600 seconds is still allowed.
    const std::vector<Case> cases = {
        {"press 960 540", InteractiveVerb::Press, 960.0f, 540.0f, "", 0.0},
        {"press 0 0", InteractiveVerb::Press, 0.0f, 0.0f, "", 0.0},
        {"press 1919.5 1079.5", InteractiveVerb::Press, 1919.5f, 1079.5f, "", 0.0},
        {"  drag\t10.25   20 \r", InteractiveVerb::Drag, 10.25f, 20.0f, "", 0.0},
        {"release", InteractiveVerb::Release, 0.0f, 0.0f, "", 0.0},
        {"click MainMenu/AimButton", InteractiveVerb::Click, 0.0f, 0.0f, "MainMenu/AimButton", 0.0},
        {"screen", InteractiveVerb::Screen, 0.0f, 0.0f, "", 0.0},
        {"step 2.5", InteractiveVerb::Step, 0.0f, 0.0f, "", 2.5},
        {"step 3600", InteractiveVerb::Step, 0.0f, 0.0f, "", 3600.0},
        {"step 1e-3", InteractiveVerb::Step, 0.0f, 0.0f, "", 0.001},
        {"help", InteractiveVerb::Help, 0.0f, 0.0f, "", 0.0},
        {"quit", InteractiveVerb::Quit, 0.0f, 0.0f, "", 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ParsedInteractiveCommand parsed = ParseInteractiveCommand(c.line, kWidth, kHeight);
        // This must stop the test, since the checks below dereference the command.
        ASSERT_TRUE(parsed.command.has_value()) << parsed.error;
        EXPECT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.command->verb, c.verb);
        // Exact comparison works because every coordinate in the table, such as 10.25 or 1919.5,
        // has an exact float value.
        EXPECT_EQ(parsed.command->position.x, c.x);
        EXPECT_EQ(parsed.command->position.y, c.y);
        EXPECT_EQ(parsed.command->widgetPath, c.widgetPath);
        EXPECT_EQ(parsed.command->seconds, c.seconds);
    }
}

TEST(InteractiveCommandTest, RefusesABadCommandWithOneLineSayingWhy) {
    struct Case {
        std::string line;
        std::string error;
    };
    // The order of the checks shows here: the verb, which is case-sensitive, then the number of
    // arguments, then whether they are numbers, then their range. Words split at blanks, so "click
    // Main Menu" counts as two arguments. nan, inf and hexadecimal are not taken as numbers,
    // whereas 1e300 is one, too large for a float, and must be reported as off the screen.
    const std::vector<Case> cases = {
        {"", "no command; help lists them"},
        {"fire", "unknown command \"fire\"; help lists them"},
        {"Press 1 2", "unknown command \"Press\"; help lists them"},
        {"press", "press: expected 2 arguments (press X Y), got 0"},
        {"press 10", "press: expected 2 arguments (press X Y), got 1"},
        {"drag 1 2 3", "drag: expected 2 arguments (drag X Y), got 3"},
        {"release now", "release: expected 0 arguments (release), got 1"},
        {"click", "click: expected 1 argument (click PATH), got 0"},
        {"click Main Menu", "click: expected 1 argument (click PATH), got 2"},
        {"screen all", "screen: expected 0 arguments (screen), got 1"},
        {"step", "step: expected 1 argument (step SECONDS), got 0"},
        {"help me", "help: expected 0 arguments (help), got 1"},
        {"quit now", "quit: expected 0 arguments (quit), got 1"},
        {"press ten 20", "press: \"ten\" is not a number"},
        {"press 10 20px", "press: \"20px\" is not a number"},
        {"drag nan 20", "drag: \"nan\" is not a number"},
        {"drag 10 inf", "drag: \"inf\" is not a number"},
        {"press 0x10 5", "press: \"0x10\" is not a number"},
        {"press -1 5", "press: -1 5 is off the 1920 x 1080 screen"},
        {"press 1920 5", "press: 1920 5 is off the 1920 x 1080 screen"},
        {"drag 5 1080", "drag: 5 1080 is off the 1920 x 1080 screen"},
        {"drag 5 1e300", "drag: 5 1e300 is off the 1920 x 1080 screen"},
        {"step soon", "step: \"soon\" is not a number"},
        {"step nan", "step: \"nan\" is not a number"},
        {"step 0", "step: 0 is out of range: more than 0 and at most 3600 seconds"},
        {"step -2", "step: -2 is out of range: more than 0 and at most 3600 seconds"},
        {"step 3600.5", "step: 3600.5 is out of range: more than 0 and at most 3600 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ParsedInteractiveCommand parsed = ParseInteractiveCommand(c.line, kWidth, kHeight);
        // Unlike the check for good commands, this one lets the loop go on, as nothing here
        // dereferences the command.
        EXPECT_FALSE(parsed.command.has_value());
        EXPECT_EQ(parsed.error, c.error);
    }
}

TEST(InteractiveCommandTest, HelpListsEveryCommandOnALineOfItsOwn) {
    std::istringstream help(corvane_app::InteractiveHelp());
    std::vector<std::string> usages;
    // A usage ends at the first double blank, so "step SECONDS  play that many seconds" gives
    // "step SECONDS", with its single blank kept. A line without a double blank is taken whole.
    for (std::string line; std::getline(help, line);) usages.push_back(line.substr(0, line.find("  ")));

    // The comparison fixes the order too, and leaves no room for a heading or an empty line in the
    // help.
    EXPECT_EQ(usages, (std::vector<std::string>{"press X Y", "drag X Y", "release", "click PATH", "screen",
                                                "step SECONDS", "help", "quit"}));
}

}  // namespace
