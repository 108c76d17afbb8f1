#pragma once

#include "engine/core/enum_names.h"
#include "engine/platform/time_span.h"

#include <compare>
#include <cstdint>

namespace engine {

enum class DateTimeKind : int32_t { Unspecified, Utc, Local };
enum class DayOfWeek : int32_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A date and time of day in the proleptic Gregorian calendar, counted in 100-nanosecond ticks
// since 0001-01-01 00:00:00, from 0001-01-01 to 9999-12-31 23:59:59.9999999, with a kind that says
// whether it is UTC, local time or unspecified. Equality and order compare ticks only, never the
// kind, and subtraction ignores the kind too, as the runtime did. Local time is the process's time
// zone (TZ). Constructors and arithmetic throw std::out_of_range for values that describe no
// representable date.
class DateTime final {
public:
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind);

    static DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(kMaxTicks); }
    static DateTime UnixEpoch() { return DateTime(kUnixEpochTicks, DateTimeKind::Utc); }
    // The current time from SystemClock: local, or UTC.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) { return DateTime(value._ticks, kind); }
    // For the years of std::chrono::year, -32767..32767.
    static bool IsLeapYear(int year);
    // 0 for a year outside 1..9999 or a month outside 1..12.
    static int DaysInMonth(int year, int month);

    int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerSecond) % 60); }
    int Millisecond() const { return static_cast<int>((_ticks / TimeSpan::kTicksPerMillisecond) % 1000); }
    int DayOfYear() const;  // 1..366
    engine::DayOfWeek DayOfWeek() const;
    DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::kTicksPerDay, _kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::kTicksPerDay); }

    // Fractional amounts round to the nearest millisecond, as the runtime did; the kind is kept.
    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(_ticks - other._ticks); }

    // Unspecified counts as local time for ToUniversalTime and as UTC for ToLocalTime, as the
    // runtime did. A result beyond the calendar's ends is clamped to them.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    friend bool operator==(const DateTime& a, const DateTime& b) { return a._ticks == b._ticks; }
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) { return a._ticks <=> b._ticks; }

private:
    int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

// Where DateTime::Now() and UtcNow() read the time: the system clock, or a fixed time a test or
// the headless player sets. The fake is process-wide and is cleared when a new World starts.
class SystemClock final {
public:
    static DateTime UtcNow();
    // A Local value is converted to UTC; an Unspecified one is taken as UTC.
    static void SetFakeNow(DateTime utc);
    static void ClearFake();
    static bool IsFake();
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::DateTimeKind, Unspecified, Utc, Local);
ENGINE_ENUM_NAMES(engine::DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);
