/*
 * Turns one typed line into a checked command, or into the reason it is refused. A single table
 * drives this: the parser finds the verb and its argument count there, and the help and the
 * refusals take their usage text from the same rows. After the count is checked, a switch converts
 * the arguments and tests their ranges. The game itself is not touched, and what comes back owns
 * its text, so the line may be reused.
 */
#include "apps/corvane/interactive_command.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace corvane_app {
namespace {

struct VerbSpelling {
    std::string_view word;
    InteractiveVerb verb;
    std::string_view arguments;  // as the usage writes them
    // The parser reads words[1] and words[2] on the strength of this count alone, so it has to
    // cover every word the verb's case uses.
    size_t argumentCount;
    std::string_view description;
};

// A new verb needs a row here, a larger array size and a case in the switch. The "at most an hour"
// of step is kMaxStepSeconds in words, so the two change together.
constexpr std::array<VerbSpelling, 8> kVerbs{{
    {"press", InteractiveVerb::Press, "X Y", 2, "put a finger down at screen pixel X Y, counted from the lower left"},
    {"drag", InteractiveVerb::Drag, "X Y", 2, "move the finger that is down to X Y"},
    {"release", InteractiveVerb::Release, "", 0, "lift the finger"},
    {"click", InteractiveVerb::Click, "PATH", 1, "tap the centre of a shown widget, e.g. MainMenu/AimButton"},
    {"screen", InteractiveVerb::Screen, "", 0, "print what the screen shows"},
    {"step", InteractiveVerb::Step, "SECONDS", 1, "play that many seconds, more than 0 and at most an hour"},
    {"help", InteractiveVerb::Help, "", 0, "list these commands"},
    {"quit", InteractiveVerb::Quit, "", 0, "save and end"},
}};

// Splits at runs of blanks, so " press  10 20\r" gives "press", "10" and "20"; the carriage return
// of a Windows line end counts as a blank. The words are views into `line` and last only as long
// as its text does.
std::vector<std::string_view> Words(std::string_view line) {
    constexpr std::string_view kBlanks = " \t\r";
    std::vector<std::string_view> words;
    size_t start = line.find_first_not_of(kBlanks);
    while (start != std::string_view::npos) {
        const size_t end = line.find_first_of(kBlanks, start);
        // With no blank after it, the last word runs to the end of the line, and npos then ends
        // the loop.
        words.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
        start = end == std::string_view::npos ? end : line.find_first_not_of(kBlanks, end);
    }
    return words;
}

std::string Usage(const VerbSpelling& spelling) {
    return spelling.arguments.empty() ? std::string(spelling.word)
                                      : fmt::format("{0} {1}", spelling.word, spelling.arguments);
}

// A finite decimal number taking the whole word.
std::optional<double> Number(std::string_view word) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it cannot use, so "12px" is caught by the end test.
    // It does accept "inf" and "nan", which only isfinite turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

ParsedInteractiveCommand Refuse(std::string error) { return {std::nullopt, std::move(error)}; }

std::string NotANumber(std::string_view verb, std::string_view word) {
    return fmt::format("{0}: \"{1}\" is not a number", verb, word);
}

}  // namespace

ParsedInteractiveCommand ParseInteractiveCommand(std::string_view line, int screenWidth, int screenHeight) {
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) return Refuse("no command; help lists them");
    const VerbSpelling* spelling = nullptr;
    for (const VerbSpelling& candidate : kVerbs)
        if (candidate.word == words[0]) spelling = &candidate;
    if (spelling == nullptr) return Refuse(fmt::format("unknown command \"{0}\"; help lists them", words[0]));
    // The verb itself is not counted: "press 10" gives 1 where 2 are expected. A widget path with
    // a blank in it counts as two arguments and is refused.
    const size_t given = words.size() - 1;
    if (given != spelling->argumentCount) {
        return Refuse(fmt::format("{0}: expected {1} argument{2} ({3}), got {4}", spelling->word,
                                  spelling->argumentCount, spelling->argumentCount == 1 ? "" : "s", Usage(*spelling),
                                  given));
    }

    InteractiveCommand command;
    command.verb = spelling->verb;
    switch (spelling->verb) {
        case InteractiveVerb::Press:
        case InteractiveVerb::Drag: {
            const std::optional<double> x = Number(words[1]);
            if (!x) return Refuse(NotANumber(words[0], words[1]));
            const std::optional<double> y = Number(words[2]);
            if (!y) return Refuse(NotANumber(words[0], words[2]));
            // The far edges are outside: on a screen 1920 wide, 1919.5 is accepted and 1920
            // refused.
            if (*x < 0.0 || *y < 0.0 || *x >= screenWidth || *y >= screenHeight) {
                return Refuse(fmt::format("{0}: {1} {2} is off the {3} x {4} screen", words[0], words[1], words[2],
                                          screenWidth, screenHeight));
            }
            command.position = {static_cast<float>(*x), static_cast<float>(*y)};
            break;
        }
        case InteractiveVerb::Click:
            command.widgetPath = std::string(words[1]);
            break;
        case InteractiveVerb::Step: {
            const std::optional<double> seconds = Number(words[1]);
            if (!seconds) return Refuse(NotANumber(words[0], words[1]));
            // Zero is refused and exactly kMaxStepSeconds accepted.
            if (*seconds <= 0.0 || *seconds > kMaxStepSeconds) {
                return Refuse(fmt::format("step: {0} is out of range: more than 0 and at most {1} seconds", words[1],
                                          kMaxStepSeconds));
            }
            command.seconds = *seconds;
            break;
        }
        // Named one by one instead of by a default, so a compiler that warns about unhandled
        // enumerators can point at a new verb.
        case InteractiveVerb::Release:
        case InteractiveVerb::Screen:
        case InteractiveVerb::Help:
        case InteractiveVerb::Quit:
            break;
    }
    return {command, ""};
}

std::string InteractiveHelp() {
    std::string help;
    for (const VerbSpelling& spelling : kVerbs)
        help += fmt::format("{0:<13} {1}\n", Usage(spelling), spelling.description);
    return help;
}

}  // namespace corvane_app
