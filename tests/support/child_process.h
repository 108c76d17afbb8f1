#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testing_support {

// A program run as a child process, its standard output and error written to a file. A child still
// running when this goes is killed and reaped.
class ChildProcess final {
public:
    // Starts args[0] with the arguments; Running() is false when it could not be started.
    ChildProcess(const std::vector<std::string>& args, const std::filesystem::path& outputFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running();
    // SIGKILL, as a phone's system ends an app: no handler, no last save. Waits for the end.
    void Kill();
    // The exit code once it has exited by itself within `limit`; nullopt when it was killed by a
    // signal, or is killed here for outlasting the limit.
    std::optional<int> WaitForExit(std::chrono::milliseconds limit);

private:
    // Reaps the child when it has ended; true once it has.
    bool Reap(bool wait);

    pid_t _pid = -1;
    bool _ended = false;
    int _status = 0;
};

}  // namespace testing_support
