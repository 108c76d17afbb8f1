#pragma once

#include "engine/math/vector.h"

#include <optional>
#include <string>
#include <string_view>

namespace corvane_app {

// The longest single step of play a person may ask for: an hour.
inline constexpr double kMaxStepSeconds = 60.0 * 60.0;

// What a finger, or the person at the keyboard, does in the interactive mode.
enum class InteractiveVerb { Press, Drag, Release, Click, Screen, Step, Help, Quit };

struct InteractiveCommand {
    InteractiveVerb verb = InteractiveVerb::Help;
    engine::Vector2 position{0.0f};  // press, drag: screen pixels from the lower-left corner
    std::string widgetPath;          // click: "MainMenu/AimButton"
    double seconds = 0.0;            // step: more than 0, at most kMaxStepSeconds
};

// One typed line read: the command, or the one-line reason it is refused.
struct ParsedInteractiveCommand {
    std::optional<InteractiveCommand> command;
    std::string error;
};

// Reads one line: a verb and its arguments, separated by blanks. A position must lie on a screen of
// `screenWidth` x `screenHeight` pixels. Whether the command can be carried out now (a finger
// down, the widget shown) is for whoever runs it to check.
ParsedInteractiveCommand ParseInteractiveCommand(std::string_view line, int screenWidth, int screenHeight);

// The list of commands, one line each.
std::string InteractiveHelp();

}  // namespace corvane_app
