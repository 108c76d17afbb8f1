#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LogLevel : int32_t { Info, Warning, Error, Exception };

// One line of the engine log. `context` is the name of the context object at the time of the call,
// empty when none was given or it was already destroyed.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;
};

// The engine log. Lines go to the current sink: stderr by default, a capture in tests.
class Log final {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    // Logs the exception's type-independent text: "Exception: " + what().
    static void Exception(const std::exception& error, const Object* context = nullptr);
    static void Exception(std::exception_ptr error, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    // Replaces the sink and returns the previous one; an empty sink restores stderr.
    static Sink SetSink(Sink sink);
    static void WriteToStderr(const LogEntry& entry);
};

const char* LogLevelName(LogLevel level);

}  // namespace engine
