/*
 * Plays the game by typed commands, answering each before it reads the next. A line is parsed
 * against the current screen size, and Carry then applies the command through the UI driver or by
 * stepping the game. The quit command and the end of the input leave the loop the same way, to the
 * save and the summary. If the game cannot boot, no command is read and the exit code is 1.
 */
#include "apps/corvane/interactive_run.h"

#include "apps/corvane/headless_game.h"
#include "apps/corvane/interactive_command.h"
#include "apps/corvane/run_summary.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

namespace corvane_app {
namespace {

// The g format drops trailing zeros: 640 stays "640" and 12.5 stays "12.5".
std::string Position(const engine::Vector2& position) { return fmt::format("{0:g} {1:g}", position.x, position.y); }

// Carries out a command other than quit and gives its answer.
std::string Carry(const InteractiveCommand& command, HeadlessGame& game, engine::UiDriver& driver) {
    // Asked of the engine's input for each command, with no flag kept here that could drift from
    // it. Press needs the finger up, drag and release need it down.
    const bool fingerDown = engine::Input::GetMouseButton(0);
    switch (command.verb) {
        case InteractiveVerb::Press:
            if (fingerDown) return "press: a finger is already down; release it first";
            driver.PointerDownAt(command.position);
            return fmt::format("press {0}: done", Position(command.position));
        case InteractiveVerb::Drag:
            if (!fingerDown) return "drag: no finger is down; press first";
            driver.PointerMoveTo(command.position);
            return fmt::format("drag {0}: done", Position(command.position));
        case InteractiveVerb::Release:
            if (!fingerDown) return "release: no finger is down";
            driver.PointerUp();
            return "release: done";
        case InteractiveVerb::Click:
            return driver.Click(command.widgetPath).text;
        case InteractiveVerb::Screen: {
            const std::string dump = driver.ScreenDump();
            return dump.empty() ? "screen: nothing is shown" : dump;
        }
        case InteractiveVerb::Step: {
            // Rounded to whole frames, but at least one: at 60 frames per second 0.1 s plays 6,
            // and 0.001 s, which rounds to 0, still plays 1. The LL gives both arguments of
            // std::max the type llround returns.
            const auto frames = std::max(1LL, std::llround(command.seconds / game.FrameSeconds()));
            for (long long i = 0; i < frames; ++i) game.StepFrame();
            // Shows the seconds asked for beside the clock actually reached, which can differ by
            // that rounding.
            return fmt::format("step {0:g}: now at {1:.2f} s", command.seconds, game.SimulatedSeconds());
        }
        case InteractiveVerb::Help:
            return InteractiveHelp();
        // The loop in RunInteractive ends on quit before calling Carry; the case only completes
        // the switch.
        case InteractiveVerb::Quit:
            break;
    }
    return "";
}

// One answer, ended by exactly one line break.
void Answer(std::ostream& out, const std::string& text) {
    out << text;
    // The help already ends with a line break, while the one-line answers do not.
    if (!text.ends_with('\n')) out << '\n';
    // Flushed at once, so whoever types sees the answer before the next read blocks.
    out << std::flush;
}

}  // namespace

int RunInteractive(const AppOptions& options, std::istream& in, std::ostream& out) {
    AppOptions played = options;
    // Turned off in a copy whatever the options say, since the autopilot would otherwise take the
    // controls alongside the typed commands.
    played.autoplay = false;
    const std::unique_ptr<HeadlessGame> game = HeadlessGame::Boot(played);
    if (!game) return 1;
    // Declared after the game, so it is destroyed before the world it was given.
    engine::UiDriver driver(game->World(), game->FrameSeconds());
    Answer(out, "Type a command a line; help lists them.");
    std::string line;
    while (std::getline(in, line)) {
        // A blank line is passed over without an answer; the parser would refuse it as "no
        // command". The characters are the ones it splits words at.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        const ParsedInteractiveCommand parsed =
            ParseInteractiveCommand(line, engine::Screen::Width(), engine::Screen::Height());
        if (!parsed.command) {
            Answer(out, parsed.error);
            continue;
        }
        // Only leaves the loop, because the save below is shared with the end of the input.
        if (parsed.command->verb == InteractiveVerb::Quit) break;
        Answer(out, Carry(*parsed.command, *game, driver));
    }
    game->Quit();
    out << RunSummary(*game) << std::flush;
    return 0;
}

}  // namespace corvane_app
