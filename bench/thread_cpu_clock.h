#pragma once

#include <ctime>

namespace corvane_bench {

// The calling thread's processor time in seconds: what a frame costs, whatever else the machine runs.
inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

}  // namespace corvane_bench
