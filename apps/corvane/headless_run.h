#pragma once

#include "apps/corvane/app_options.h"

namespace corvane_app {

// Boots the game (HeadlessGame) and plays frames on the virtual clock (or paced against the wall
// clock) for the options' time, with the autopilot at the controls when asked, then saves.
// Returns the process's exit code: 1, with an error line, when the data folder cannot be set up or
// the content cannot be read.
int RunHeadless(const AppOptions& options);

}  // namespace corvane_app
