/*
 * Turns the arguments into an AppOptions, or into an exit code and a text when there is nothing to
 * run. ParseCommandLine binds the options to the fields of one local AppOptions, attaches checks
 * to those with a range or a form to keep, and lets CLI11 fill the fields in. A check returns an
 * empty string to accept a word and a message to refuse it. A refusal and a request for help both
 * leave the parse as an exception, so both come back through the one handler.
 */
#include "apps/corvane/app_options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <limits>
#include <sstream>

namespace corvane_app {
namespace {

// A number from `low` to `high`, both included. CLI::Range lets NaN through (every comparison with
// it is false) and prints its bounds with every digit of a double, so the bounds are checked the
// other way round and written as they read.
template <class T>
CLI::Validator NumberFrom(T low, T high) {
    // Built once and shared by the help and the refusal: 1 and 1000 read "1 to 1000" in both.
    const std::string bounds = fmt::format("{0} to {1}", low, high);
    return CLI::Validator(
        [low, high, bounds](std::string& input) {
            T value{};
            // A word that is no T fails in the cast, one out of range in the comparisons: for 1 to
            // 1000, "abc" stops at the first and "0" at the second. NaN is neither >= low nor <=
            // high, so it is refused too.
            if (CLI::detail::lexical_cast(input, value) && value >= low && value <= high) return std::string();
            return fmt::format("{0} is not a number from {1}", input, bounds);
        },
        bounds);
}

// The identifier the save data is scrambled with and the backend knows the device by.
CLI::Validator DeviceIdText() {
    const std::string rule = fmt::format("1 to {0} letters, digits, '-' or '_'", kMaxDeviceIdLength);
    return CLI::Validator(
        [rule](std::string& input) {
            // The empty text needs its own test, because find_first_not_of returns npos for it as
            // well. Letting it through would read as no identifier given, which AppOptions takes
            // to mean the stored one.
            const bool allowed = !input.empty() && input.size() <= static_cast<size_t>(kMaxDeviceIdLength) &&
                                 input.find_first_not_of(
                                     "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                     "0123456789-_") == std::string::npos;
            return allowed ? std::string() : fmt::format("'{0}' is not {1}", input, rule);
        },
        "ID");
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, const std::string& defaultContentFolder) {
    AppOptions options;
    // Set before the options are added: always_capture_default copies a field's value into the
    // help at the moment its add_option runs.
    options.contentFolder = defaultContentFolder;

    CLI::App app{"Corvane: the tank game, headless"};
    app.option_defaults()->always_capture_default();
    app.add_option("--levels", options.levels, "won levels after which the headless run stops")
        ->check(NumberFrom(1, kMaxLevels));
    app.add_option("-s,--seconds", options.seconds, "seconds of play after which the headless run stops anyway")
        ->check(NumberFrom(0.0, kMaxSeconds));
    app.add_option("--fps", options.framesPerSecond, "frames per second of the virtual clock")
        ->check(NumberFrom(1, kMaxFramesPerSecond));
    app.add_flag("--realtime", options.realtime, "pace frames against the wall clock (default: off)");
    // The "!" makes the second name write false into the same field, so one bool serves both
    // spellings.
    app.add_flag("--autoplay,!--no-autoplay", options.autoplay, "let the autopilot play the level (default: on)");
    // The type is spelled out because 0 is an int and the upper bound a uint32_t, from which T
    // could not be deduced.
    app.add_option("--seed", options.seed, "seed of the game's random generator")
        ->check(NumberFrom<uint32_t>(0, std::numeric_limits<uint32_t>::max()));
    app.add_flag("--interactive", options.interactive,
                 "play by typed commands on standard input, one a line, without the autopilot; help lists them "
                 "(default: off)");
    // No check for an existing folder here, unlike --content-dir: ConfigurePlatform creates the
    // data folder when it is not there yet.
    app.add_option("--data-dir", options.platform.dataFolder,
                   "data folder (default: $XDG_DATA_HOME/corvane, else ~/.local/share/corvane)");
    app.add_option("--device-id", options.platform.deviceId,
                   fmt::format("device identifier of 1 to {0} letters, digits, '-' or '_' (default: the stored one)",
                               kMaxDeviceIdLength))
        ->check(DeviceIdText());
    app.add_option("--backend", options.backendUrl,
                   "log in to the publisher backend at this http(s) address (default: the embedded fake backend)")
        ->check([](const std::string& url) {
            return url.starts_with("https://") || url.starts_with("http://")
                       ? std::string()
                       : "'" + url + "' is not an http(s) address";
        });
    app.add_option("--content-dir", options.contentFolder, "the game's content folder (scenes, tables, config)")
        ->check(CLI::ExistingDirectory);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        std::ostringstream out;
        std::ostringstream err;
        // CLI11 writes the help to the first stream with code 0, and an error to the second with a
        // code other than 0. The code therefore tells which of the two streams holds the text to
        // return.
        const int exitCode = app.exit(e, out, err);
        return {std::nullopt, exitCode, exitCode == 0 ? out.str() : err.str()};
    }
    return {options, 0, ""};
}

}  // namespace corvane_app
