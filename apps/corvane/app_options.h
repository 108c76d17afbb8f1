#pragma once

#include "apps/corvane/app_platform.h"
#include "engine/math/random.h"

#include <cstdint>
#include <optional>
#include <string>

namespace corvane_app {

// Longest run the executable accepts: a day of play, which keeps the frame count far inside its
// integer at any frame rate.
inline constexpr double kMaxSeconds = 24.0 * 60.0 * 60.0;
inline constexpr int kMaxFramesPerSecond = 1000;
inline constexpr int kMaxDeviceIdLength = 64;
inline constexpr int kMaxLevels = 1000;

// What the executable runs: how long and how fast, who plays, and where its files are.
struct AppOptions {
    int levels = 5;                                // won levels a headless run stops after, 1 to kMaxLevels
    double seconds = 60.0 * 60.0;                  // of play at most, 0 to kMaxSeconds
    int framesPerSecond = 60;                      // of the virtual clock, 1 to kMaxFramesPerSecond
    bool realtime = false;                         // pace frames against the wall clock
    bool autoplay = true;                          // the autopilot plays the level
    bool interactive = false;                      // a person plays by commands on standard input
    uint32_t seed = engine::Random::kDefaultSeed;  // of the engine's shared random generator
    PlatformOptions platform;
    std::string backendUrl;     // empty: the SDK's embedded fake backend
    std::string contentFolder;  // scenes, tables and settings
};

// The command line read: the options to run with, or, when there is nothing to run (help asked
// for, or a refused option), the code to exit with and the text to print first.
struct ParsedCommandLine {
    std::optional<AppOptions> options;
    int exitCode = 0;     // 0 after --help
    std::string message;  // the help for standard output, else the error for standard error
};

// Reads the executable's arguments (argv[0] is the program's name). Every option is checked
// against its range here, so what runs holds only sensible values.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, const std::string& defaultContentFolder);

}  // namespace corvane_app
