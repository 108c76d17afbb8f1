#pragma once

#include <functional>
#include <string>

namespace Mosskit {

// A timing probe: StartTest starts a named stopwatch, EndTest logs how long it ran, through Logger
// with no context. The stopwatch reads a monotonic high-resolution clock unless a test replaces it.
class SpeedTester final {
public:
    // Starts (or, with an error line, restarts) the named timer.
    static void StartTest(const std::string& testID);
    // Logs "TestID[id] end test with 1.234s" and forgets the timer; an unknown id logs an error.
    static void EndTest(const std::string& testID);

    // Milliseconds since any fixed point; empty restores the steady clock. Reset with the statics.
    static void SetClock(std::function<double()> nowMilliseconds);
};

}  // namespace Mosskit
