/*
 * Starts a program with posix_spawn and tracks its end through Reap, the one place that calls
 * waitpid. Running, Kill and WaitForExit all go through it, so a child is collected once and its
 * pid is not signalled afterwards.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace testing_support {

ChildProcess::ChildProcess(const std::vector<std::string>& args, const std::filesystem::path& outputFile) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // After the open above, so that both streams share one file offset and do not overwrite each
    // other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    pid_t child = -1;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0) _pid = child;
    posix_spawn_file_actions_destroy(&actions);
    // A failed start counts as ended: otherwise Kill would signal pid -1, which means every
    // process it may reach.
    _ended = _pid < 0;
}

ChildProcess::~ChildProcess() {
    if (!_ended) Kill();
}

bool ChildProcess::Running() { return !Reap(false); }

void ChildProcess::Kill() {
    if (Reap(false)) return;
    ::kill(_pid, SIGKILL);
    Reap(true);
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!Reap(false)) {
        if (std::chrono::steady_clock::now() > deadline) {
            Kill();
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (_pid < 0 || !WIFEXITED(_status)) return std::nullopt;
    return WEXITSTATUS(_status);
}

bool ChildProcess::Reap(bool wait) {
    if (_ended) return true;
    const pid_t reaped = ::waitpid(_pid, &_status, wait ? 0 : WNOHANG);
    // With WNOHANG, 0 means still running.
    _ended = reaped == _pid || reaped < 0;
    return _ended;
}

}  // namespace testing_support
