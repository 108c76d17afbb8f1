#pragma once

#include "engine/core/log.h"

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// Captures every engine log line while it lives; restores the previous sink afterwards.
class LogCapture final {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<engine::LogEntry>& Entries() const { return _entries; }
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(engine::LogLevel level) const;
    // Number of lines whose message equals `message` exactly.
    int Count(std::string_view message) const;
    int CountContaining(std::string_view fragment) const;
    bool Contains(std::string_view message) const { return Count(message) > 0; }
    void Clear() { _entries.clear(); }
    // Also write captured lines to stderr (for debugging a test).
    void SetEcho(bool echo) { _echo = echo; }

private:
    std::vector<engine::LogEntry> _entries;
    engine::Log::Sink _previous;
    bool _echo = false;
};

}  // namespace testing_support
