#pragma once

#include "apps/orvex_diagnostics/diagnostics_options.h"

namespace orvex_diagnostics {

// Boots a world with the SDK's plugin object on the simulated ad networks (their default script:
// every ad loads after a short latency, videos pay their reward), then runs the SDK's scripted
// self-test, or presses the test screen's buttons, with frames paced against the wall clock (the
// backend's tokens expire on it). Returns the process's exit code: 0 once the run has ended, 1,
// with an error line, when the settings cannot be read, the harness refuses the backend or the
// sequence ends with an error.
int RunDiagnostics(const DiagnosticsOptions& options);

}  // namespace orvex_diagnostics
