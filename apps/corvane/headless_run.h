#pragma once

#include "apps/corvane/app_options.h"

#include <iosfwd>

namespace corvane_app {

// Boots the game (HeadlessGame) and plays frames on the virtual clock (or paced against the wall
// clock), with the autopilot at the controls when asked, until the options' number of levels is won
// and the next one is ready, or their time is up; then saves and writes the run's summary to `out`.
// Returns the process's exit code: 1, with an error line, when the data folder cannot be set up or
// the content cannot be read.
int RunHeadless(const AppOptions& options, std::ostream& out);

}  // namespace corvane_app
