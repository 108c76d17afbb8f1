#pragma once

#include <optional>
#include <string>
#include <vector>

namespace orvex_diagnostics {

// The buttons of the SDK's test screen, by the names --buttons takes.
inline const std::vector<std::string> kButtons = {
    "Login",   "ShowISVideo", "ShowTapjoyVideo", "ShowUser",   "ReceivedReward",   "GetData",
    "SetData", "GetAdsId",    "ShowToken",       "ShowBanner", "ShowInterstitial", "HideBanner",
};

// What the diagnostic harness runs against and what it runs.
struct DiagnosticsOptions {
    std::string settingsFile;            // the SDK settings (OrvexConfig) to start from
    std::optional<std::string> backend;  // the backend's base address; turns the fake backend off
    std::optional<std::string> probe;    // the internet probe's address
    bool fake = false;                   // the fake backend answers, whatever the settings say
    bool allowRemoteBackend = false;     // run against a backend that is not on a loopback address
    std::vector<std::string> buttons;    // press these test-screen buttons in order, instead of the sequence
};

// The command line read: the options, or, when there is nothing to run (help asked for, or a
// refused option), the code to exit with and the text to print.
struct ParsedCommandLine {
    std::optional<DiagnosticsOptions> options;
    int exitCode = 0;     // 0 after --help
    std::string message;  // the help for standard output, else the error for standard error
};

// Reads the executable's arguments (argv[0] is the program's name). Addresses must be ones the
// SDK's transport accepts (https, or http to a loopback host); the error never quotes them.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, const std::string& defaultSettingsFile);

}  // namespace orvex_diagnostics
