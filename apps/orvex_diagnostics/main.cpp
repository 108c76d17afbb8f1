// The SDK's diagnostic harness: runs the scripted self-test (or the test screen's buttons) against
// the fake backend or a backend on this machine. Not part of the game.
#include "apps/orvex_diagnostics/diagnostics_options.h"
#include "apps/orvex_diagnostics/diagnostics_run.h"

#include <cstdio>

int main(int argc, char** argv) {
    const orvex_diagnostics::ParsedCommandLine command =
        orvex_diagnostics::ParseCommandLine(argc, argv, ORVEX_DIAGNOSTICS_SETTINGS);
    if (!command.options) {
        std::fputs(command.message.c_str(), command.exitCode == 0 ? stdout : stderr);
        return command.exitCode;
    }
    return orvex_diagnostics::RunDiagnostics(*command.options);
}
