#include "framework/core/time_utils.h"

#include "framework/core/logger.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace Mosskit {
namespace {
using engine::DateTime;
using engine::TimeSpan;

// The "00" number format: at least two digits, a minus sign before them.
std::string TwoDigits(long long value) {
    return value < 0 ? fmt::format("-{:02}", std::llabs(value)) : fmt::format("{:02}", value);
}
}  // namespace

std::string TimeUtils::SecondsToTimeString(double seconds) {
    TimeSpan span;
    try {
        span = TimeSpan::FromSeconds(seconds);
    } catch (const std::out_of_range& error) {
        Logger::LogError(fmt::format("SecondsToTimeString: {} seconds: {}", seconds, error.what()));
        return "00:00:00";
    }
    const long long hours = static_cast<long long>(span.TotalHours()) % 24;
    return fmt::format("{0}:{1}:{2}", TwoDigits(hours), TwoDigits(span.Minutes()), TwoDigits(span.Seconds()));
}

DateTime TimeUtils::GetCurrentTime(bool utc) { return utc ? DateTime::UtcNow() : DateTime::Now(); }

TimeSpan TimeUtils::GetCurrentTimeSpan(bool utc) { return GetCurrentTime(utc) - DateTime::MinValue(); }

DateTime TimeUtils::FromEpochTime(long long sec) {
    constexpr long long kFirst = -DateTime::kUnixEpochTicks / TimeSpan::kTicksPerSecond;
    constexpr long long kLast = (DateTime::kMaxTicks - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    if (sec < kFirst || sec > kLast) {
        Logger::LogError(fmt::format("FromEpochTime: {} seconds lie outside the calendar's range", sec));
        return DateTime(sec < kFirst ? 0 : DateTime::kMaxTicks, engine::DateTimeKind::Utc);
    }
    return DateTime::UnixEpoch().AddTicks(sec * TimeSpan::kTicksPerSecond);
}

long long TimeUtils::ToEpochTime(DateTime time) {
    // Integer division truncates toward zero, as the cast of the total seconds did.
    return (time.Ticks() - DateTime::kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
}

}  // namespace Mosskit
