/*
 * Funnels the logging calls through Write, which turns the context object into a name and passes
 * the entry to one shared sink, or to stderr when none is set.
 */
#include "engine/core/log.h"

#include "engine/core/object.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
        case LogLevel::Exception:
            return "Exception";
    }
    return "Info";
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    LogEntry entry{level, std::string(message), {}};
    // The name is copied into the entry, so a sink can keep it after the object is gone.
    if (context != nullptr && context->IsAlive()) entry.context = context->Name();
    auto& sink = CurrentSink();
    if (sink) {
        sink(entry);
    } else {
        WriteToStderr(entry);
    }
}

void Log::Info(std::string_view message, const Object* context) { Write(LogLevel::Info, message, context); }
void Log::Warning(std::string_view message, const Object* context) { Write(LogLevel::Warning, message, context); }
void Log::Error(std::string_view message, const Object* context) { Write(LogLevel::Error, message, context); }

void Log::Exception(const std::exception& error, const Object* context) {
    Write(LogLevel::Exception, std::string("Exception: ") + error.what(), context);
}

void Log::Exception(std::exception_ptr error, const Object* context) {
    // Rethrowing a null exception_ptr is undefined behaviour, so null is dropped here.
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Exception(e, context);
    } catch (...) {
        // Reached for thrown values not derived from std::exception, such as an int, which offer
        // no what().
        Write(LogLevel::Exception, "Exception: unknown", context);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    // A moved-from std::function has an unspecified state, so the next line assigns it at once.
    auto previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::WriteToStderr(const LogEntry& entry) {
    // Indexed by the LogLevel value (Warning is 1, giving "W"), so the order must match the enum.
    static constexpr const char* kTags[] = {"I", "W", "E", "X"};
    std::fprintf(stderr, "[%s] %s\n", kTags[static_cast<int>(entry.level)], entry.message.c_str());
}

}  // namespace engine
