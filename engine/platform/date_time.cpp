#include "engine/platform/date_time.h"

#include "engine/core/static_state.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {
constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
constexpr int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
// Largest whole number of milliseconds that may be added: the span of the whole calendar.
constexpr int64_t kMaxAddMilliseconds = 3'652'059LL * 86'400'000LL;

int64_t FloorDivide(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    if (value % divisor != 0 && value < 0) --quotient;
    return quotient;
}

// Proleptic Gregorian calendar on day numbers counted from 0001-01-01 (day 0). The arithmetic
// works on 400-year eras starting in March, so leap days fall at the end of each year.
constexpr int64_t kDaysTo1970 = 719'162;

int64_t DaysFromCivil(int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146'097 + dayOfEra - 719'468 + kDaysTo1970;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(int64_t days) {
    const int64_t z = days - kDaysTo1970 + 719'468;
    const int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const int64_t dayOfEra = z - era * 146'097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    return {static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

int64_t Clamp(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks); }

// Offset of local time from UTC at the instant utcTicks. The zone rules come from the C library,
// which knows the whole range of a 64-bit time_t; should it fail, local time is UTC.
int64_t LocalOffsetAtUtc(int64_t utcTicks) {
    const int64_t seconds = FloorDivide(utcTicks - DateTime::kUnixEpochTicks, kTicksPerSecond);
    const std::time_t instant = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) return 0;
    const int64_t localDays = DaysFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) - kDaysTo1970;
    const int64_t localSeconds = localDays * 86'400 + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return (localSeconds - seconds) * kTicksPerSecond;
}

// Offset for a local wall-clock time: the offset in force at the instant that wall time names.
// The second look-up settles times near a daylight-saving change.
int64_t LocalOffsetAtLocal(int64_t localTicks) {
    const int64_t guess = LocalOffsetAtUtc(localTicks);
    return LocalOffsetAtUtc(localTicks - guess);
}

DateTime AddRounded(const DateTime& value, double amount, double millisecondsPerUnit) {
    if (std::isnan(amount)) throw std::out_of_range("DateTime: the value to add is not a number");
    const double millis = amount * millisecondsPerUnit + (amount >= 0.0 ? 0.5 : -0.5);
    if (!(millis > -static_cast<double>(kMaxAddMilliseconds) && millis < static_cast<double>(kMaxAddMilliseconds)))
        throw std::out_of_range("DateTime: the value to add takes the date out of the calendar's range");
    return value.AddTicks(static_cast<int64_t>(millis) * TimeSpan::kTicksPerMillisecond);
}

// Every new World starts on the real clock again.
std::optional<DateTime>& FakeUtc() {
    static std::optional<DateTime> fakeUtc;
    static const StaticReset reset([] { fakeUtc.reset(); });
    return fakeUtc;
}
}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : _ticks(ticks), _kind(kind) {
    if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("DateTime: the ticks lie outside the calendar's range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : _kind(kind) {
    if (DaysInMonth(year, month) == 0 || day < 1 || day > DaysInMonth(year, month))
        throw std::out_of_range("DateTime: year, month and day describe no representable date");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("DateTime: hour, minute and second describe no representable time");
    if (millisecond < 0 || millisecond > 999)
        throw std::out_of_range("DateTime: the millisecond must lie between 0 and 999");
    const int64_t days = DaysFromCivil(year, month, day);
    _ticks = days * kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
             second * kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime DateTime::Now() { return SystemClock::UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() { return SystemClock::UtcNow(); }

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const { return CivilFromDays(_ticks / kTicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(_ticks / kTicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(_ticks / kTicksPerDay).day; }

int DateTime::DayOfYear() const {
    const int64_t days = _ticks / kTicksPerDay;
    return static_cast<int>(days - DaysFromCivil(Year(), 1, 1)) + 1;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((_ticks / kTicksPerDay + 1) % 7);
}

DateTime DateTime::AddDays(double days) const { return AddRounded(*this, days, 86'400'000.0); }
DateTime DateTime::AddHours(double hours) const { return AddRounded(*this, hours, 3'600'000.0); }
DateTime DateTime::AddMinutes(double minutes) const { return AddRounded(*this, minutes, 60'000.0); }
DateTime DateTime::AddSeconds(double seconds) const { return AddRounded(*this, seconds, 1000.0); }
DateTime DateTime::AddMilliseconds(double milliseconds) const { return AddRounded(*this, milliseconds, 1.0); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t sum = 0;
    if (__builtin_add_overflow(_ticks, ticks, &sum) || sum < 0 || sum > kMaxTicks)
        throw std::out_of_range("DateTime: the result lies outside the calendar's range");
    return DateTime(sum, _kind);
}

DateTime DateTime::operator-(TimeSpan span) const {
    if (span.Ticks() == std::numeric_limits<int64_t>::min())
        throw std::out_of_range("DateTime: the result lies outside the calendar's range");
    return AddTicks(-span.Ticks());
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    return DateTime(Clamp(_ticks - LocalOffsetAtLocal(_ticks)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(Clamp(_ticks + LocalOffsetAtUtc(_ticks)), DateTimeKind::Local);
}

DateTime SystemClock::UtcNow() {
    if (const auto& fake = FakeUtc()) return *fake;
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::kUnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

void SystemClock::SetFakeNow(DateTime utc) {
    FakeUtc() =
        utc.Kind() == DateTimeKind::Local ? utc.ToUniversalTime() : DateTime::SpecifyKind(utc, DateTimeKind::Utc);
}

void SystemClock::ClearFake() { FakeUtc().reset(); }

bool SystemClock::IsFake() { return FakeUtc().has_value(); }

}  // namespace engine
