/*
 * Turns the command line into a ParsedCommandLine by binding each CLI11 option to a field of a
 * local DiagnosticsOptions, which parsing then fills in place. The validators refuse bad values
 * during the parse, so a failure surfaces as a ParseError and becomes an exit code and a message.
 * Nothing is printed here; the caller does that.
 */
#include "apps/orvex_diagnostics/diagnostics_options.h"

#include "publisher_sdk/backend/backend_address.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <sstream>

namespace orvex_diagnostics {
namespace {

// CLI11 takes an empty string from a validator as acceptance and any other text as the error.
CLI::Validator Address() {
    return CLI::Validator(
        [](std::string& input) {
            std::string reason;
            return Orvex::SDK::IsAllowedAddress(input, reason) ? std::string() : "the address is refused: " + reason;
        },
        "URL");
}

CLI::Validator Button() {
    return CLI::Validator(
        [](std::string& input) {
            if (std::find(kButtons.begin(), kButtons.end(), input) != kButtons.end()) return std::string();
            return "'" + input + "' is not a button of the test screen";
        },
        "BUTTON");
}

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, const std::string& defaultSettingsFile) {
    DiagnosticsOptions options;
    // Set before the option is bound, because capture_default_str copies the value held at that
    // moment into the help text.
    options.settingsFile = defaultSettingsFile;

    CLI::App app{
        "orvex_diagnostics: the publisher SDK's diagnostic harness. It clears the stored preferences and "
        "the access token and changes the player record, so it runs only against the fake backend or a "
        "backend on a loopback address unless --allow-remote-backend is given."};
    app.add_option("--settings", options.settingsFile, "the SDK settings file (OrvexConfig JSON)")
        ->check(CLI::ExistingFile)
        ->capture_default_str();
    app.add_option("--backend", options.backend, "the backend's base address; turns the fake backend off")
        ->check(Address());
    app.add_option("--probe", options.probe, "the internet probe's address (default: the settings')")->check(Address());
    app.add_flag("--fake", options.fake, "let the fake backend answer");
    app.add_flag("--allow-remote-backend", options.allowRemoteBackend,
                 "run against a backend that is not on a loopback address");
    // The delimiter splits one argument, so "Login,GetData" becomes two entries, each checked on
    // its own and kept in order.
    app.add_option("--buttons", options.buttons,
                   "press these buttons of the test screen in order, instead of running the sequence")
        ->check(Button())
        ->delimiter(',');
    // Both options must already be registered, since get_option throws for an unknown name.
    app.get_option("--backend")->excludes(app.get_option("--fake"));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        std::ostringstream out;
        std::ostringstream err;
        // Asking for help also arrives as a ParseError; exit then returns 0 and writes to out,
        // while real errors go to err.
        const int exitCode = app.exit(e, out, err);
        return {std::nullopt, exitCode, exitCode == 0 ? out.str() : err.str()};
    }
    return {options, 0, ""};
}

}  // namespace orvex_diagnostics
