#pragma once

#include "apps/corvane/app_options.h"

#include <iosfwd>

namespace corvane_app {

// Boots the game as the headless run does, without the autopilot, and lets a person play it with
// one command a line from `in` (see InteractiveHelp): each gets a one-line answer on `out`, a
// refused one changes nothing. Ends at "quit" or the end of the input, saves, and writes the run's
// summary. Returns the process's exit code: 1, with an error line, when the game cannot boot.
int RunInteractive(const AppOptions& options, std::istream& in, std::ostream& out);

}  // namespace corvane_app
