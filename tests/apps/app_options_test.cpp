/*
 * Checks what ParseCommandLine makes of a command line: the defaults, the extremes it accepts, the
 * values it refuses and the help text. The tests pass their arguments through Parse, which adds
 * the program's name and names the fixture's temporary folder as the default content folder. A
 * result without options carries a message and an exit code, and that code tells a refusal from a
 * request for help. The expected messages and help parts are literal text, so a changed range,
 * default or wording must be changed here too.
 */
#include "apps/corvane/app_options.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using corvane_app::ParseCommandLine;
using corvane_app::ParsedCommandLine;

// GoogleTest makes a new fixture for each test, so every test has its own folder. The folder has
// to exist on disk because the content option refuses a missing directory.
class AppOptionsTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the folder is there to write into. The
    // stream is a temporary that closes at the end of the statement, so the file is complete
    // before a test names it.
    AppOptionsTest() { std::ofstream(NotAFolder()) << "text"; }

    // The arguments after the program's name.
    ParsedCommandLine Parse(const std::vector<std::string>& args) const {
        // As for main, the first entry is the program's name, so no arguments give a count of 1.
        // The pointers borrow the strings in args and hold only while args lives, which covers the
        // call.
        std::vector<const char*> argv{"corvane"};
        for (const auto& arg : args) argv.push_back(arg.c_str());
        return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), DefaultContent());
    }
    std::string DefaultContent() const { return _folder.Path().string(); }
    // A path that exists but is no directory, which has a refusal of its own, apart from that of a
    // missing path.
    std::string NotAFolder() const { return (_folder.Path() / "file.txt").string(); }

private:
    testing_support::TempFolder _folder{"corvane-options"};
};

TEST_F(AppOptionsTest, NoArgumentsRunWithTheDefaults) {
    const ParsedCommandLine command = Parse({});

    // ASSERT ends the test here on a failed parse; the lines below would otherwise read an empty
    // optional. The streamed message then shows why the parse failed.
    ASSERT_TRUE(command.options.has_value()) << command.message;
    EXPECT_EQ(command.options->levels, 5);
    EXPECT_EQ(command.options->seconds, 3600.0);
    EXPECT_EQ(command.options->framesPerSecond, 60);
    EXPECT_FALSE(command.options->realtime);
    EXPECT_TRUE(command.options->autoplay);
    EXPECT_EQ(command.options->seed, 5489u);
    EXPECT_FALSE(command.options->interactive);
    EXPECT_EQ(command.options->platform.dataFolder, "");
    EXPECT_EQ(command.options->platform.deviceId, "");
    EXPECT_EQ(command.options->contentFolder, DefaultContent());
}

TEST_F(AppOptionsTest, AcceptsEveryOptionWithinItsRange) {
    // The numbers are the top of their ranges; the seed's is 2^32 - 1. The identifier has 10 + 54
    // = 64 characters, the longest allowed, and mixes both letter cases, digits, '-' and '_'. The
    // short form -s must set the same value as --seconds.
    const ParsedCommandLine command =
        Parse({"--levels", "1000", "-s", "86400", "--fps", "1000", "--realtime", "--no-autoplay", "--seed",
               "4294967295", "--interactive", "--data-dir", "/tmp/corvane-elsewhere", "--device-id",
               "Device_01-" + std::string(54, 'x'), "--content-dir", DefaultContent()});

    ASSERT_TRUE(command.options.has_value()) << command.message;
    EXPECT_EQ(command.options->levels, 1000);
    EXPECT_EQ(command.options->seconds, 86400.0);
    EXPECT_EQ(command.options->framesPerSecond, 1000);
    EXPECT_TRUE(command.options->realtime);
    EXPECT_FALSE(command.options->autoplay);
    EXPECT_EQ(command.options->seed, 4294967295u);
    EXPECT_TRUE(command.options->interactive);
    EXPECT_EQ(command.options->platform.dataFolder, "/tmp/corvane-elsewhere");
    EXPECT_EQ(command.options->platform.deviceId, "Device_01-" + std::string(54, 'x'));

    // The bottom of each range, parsed separately since the first command already gave these
    // options their highest values. Seconds and seed may be 0, while levels and frames start at 1.
    const ParsedCommandLine lowest = Parse({"--levels", "1", "--seconds", "0", "--fps", "1", "--seed", "0"});
    ASSERT_TRUE(lowest.options.has_value()) << lowest.message;
    EXPECT_EQ(lowest.options->levels, 1);
    EXPECT_EQ(lowest.options->seconds, 0.0);
    EXPECT_EQ(lowest.options->framesPerSecond, 1);
    EXPECT_EQ(lowest.options->seed, 0u);
}

TEST_F(AppOptionsTest, RefusesValuesOutsideTheirRangeWithAShortMessage) {
    struct Case {
        const char* why;
        std::vector<std::string> args;
        std::string message;  // a part of the error
    };
    // Where a range ends, the value just outside it is tried: 1001 against 1000, 4294967296
    // against 4294967295, 65 characters against 64. The word nan needs its own case because number
    // parsers may accept it and a NaN compares false with both bounds, so a check for "below or
    // above" would let it pass.
    const std::vector<Case> cases = {
        {"not a number", {"--seconds", "nan"}, "--seconds: nan is not a number from 0 to 86400"},
        {"past a day", {"--seconds", "1e20"}, "1e20 is not a number from 0 to 86400"},
        {"just past a day", {"--seconds", "86400.5"}, "86400.5 is not a number from 0 to 86400"},
        {"infinite", {"-s", "inf"}, "inf is not a number from 0 to 86400"},
        {"negative", {"--seconds", "-1"}, "-1 is not a number from 0 to 86400"},
        {"a word", {"--seconds", "ten"}, "ten is not a number from 0 to 86400"},
        {"no frames", {"--fps", "0"}, "--fps: 0 is not a number from 1 to 1000"},
        {"too many frames", {"--fps", "1001"}, "1001 is not a number from 1 to 1000"},
        {"a fraction of frames", {"--fps", "2.5"}, "2.5 is not a number from 1 to 1000"},
        {"no levels", {"--levels", "0"}, "--levels: 0 is not a number from 1 to 1000"},
        {"too many levels", {"--levels", "1001"}, "1001 is not a number from 1 to 1000"},
        {"a fraction of a level", {"--levels", "1.5"}, "1.5 is not a number from 1 to 1000"},
        {"levels in words", {"--levels", "five"}, "five is not a number from 1 to 1000"},
        {"levels without a value", {"--levels"}, "--levels: 1 required INT:1 to 1000 missing"},
        {"negative seed", {"--seed", "-1"}, "--seed: -1 is not a number from 0 to 4294967295"},
        {"seed past 32 bits", {"--seed", "4294967296"}, "4294967296 is not a number from 0 to 4294967295"},
        {"seed in words", {"--seed", "lucky"}, "lucky is not a number from 0 to 4294967295"},
        {"interactive with a value", {"--interactive=maybe"}, "Could not convert: --interactive = maybe"},
        {"empty identifier", {"--device-id", ""}, "--device-id: '' is not 1 to 64 letters, digits, '-' or '_'"},
        {"identifier with a space", {"--device-id", "a b"}, "'a b' is not 1 to 64"},
        {"identifier with a newline", {"--device-id", "a\nb"}, "is not 1 to 64"},
        {"identifier too long", {"--device-id", std::string(65, 'a')}, "is not 1 to 64"},
        {"missing content",
         {"--content-dir", "/no/such/corvane/content"},
         "--content-dir: Directory does not exist: /no/such/corvane/content"},
        {"content that is a file", {"--content-dir", NotAFolder()}, "--content-dir: Directory is actually a file"},
        {"unknown option", {"--frobnicate"}, "The following argument was not expected: --frobnicate"},
    };
    for (const Case& c : cases) {
        // All cases fail on the same lines below, so the trace is what names the one at fault.
        SCOPED_TRACE(c.why);
        const ParsedCommandLine command = Parse(c.args);
        EXPECT_FALSE(command.options.has_value());
        // Help also yields no options but exits with 0, so a refusal has to show a nonzero code as
        // well.
        EXPECT_NE(command.exitCode, 0);
        // The case holds only a part of the message, so it is searched for; npos means it is
        // absent.
        EXPECT_NE(command.message.find(c.message), std::string::npos) << command.message;
        // One line of error and one of advice, not a bound written out in every digit.
        EXPECT_LT(command.message.size(), 200u) << command.message;
    }
}

// Help ends the run without being an error, hence no options but exit code 0. In each part the
// text after '=' is the default: "--levels INT:1 to 1000=5" shows the same 5 that the test of the
// defaults expects.
TEST_F(AppOptionsTest, HelpShowsEveryRangeAndDefaultAndExitsZero) {
    const ParsedCommandLine command = Parse({"--help"});

    EXPECT_FALSE(command.options.has_value());
    EXPECT_EQ(command.exitCode, 0);
    for (const std::string& part : std::vector<std::string>{
             "--levels INT:1 to 1000=5", "--seconds FLOAT:0 to 86400=3600", "--fps INT:1 to 1000=60",
             "--seed UINT:0 to 4294967295=5489", "--content-dir TEXT:DIR=" + DefaultContent(), "--device-id TEXT:ID",
             "--no-autoplay", "--interactive", "--realtime", "--backend", "--data-dir"}) {
        EXPECT_NE(command.message.find(part), std::string::npos) << part << " in\n" << command.message;
    }
}

}  // namespace
