/*
 * Takes the place of the engine's log sink while it lives, storing entries in order; the queries
 * scan that list anew on each call.
 */
#include "tests/support/log_capture.h"

#include <algorithm>

namespace testing_support {

LogCapture::LogCapture() {
    // The sink holds this object's address, so it must not outlive the object. The previous sink
    // receives nothing meanwhile.
    _previous = engine::Log::SetSink([this](const engine::LogEntry& entry) {
        _entries.push_back(entry);
        if (_echo) engine::Log::WriteToStderr(entry);
    });
}

// Nested captures must end in reverse order, or an ended one is put back as the sink.
LogCapture::~LogCapture() { engine::Log::SetSink(std::move(_previous)); }

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> messages;
    for (const auto& entry : _entries) messages.push_back(entry.message);
    return messages;
}

std::vector<std::string> LogCapture::Messages(engine::LogLevel level) const {
    std::vector<std::string> messages;
    for (const auto& entry : _entries)
        if (entry.level == level) messages.push_back(entry.message);
    return messages;
}

int LogCapture::Count(std::string_view message) const {
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [&](const auto& entry) { return entry.message == message; }));
}

int LogCapture::CountContaining(std::string_view fragment) const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [&](const auto& entry) {
        return entry.message.find(fragment) != std::string::npos;
    }));
}

}  // namespace testing_support
