/*
 * Converts tick counts to calendar fields and back with <chrono> day arithmetic, shifts dates
 * under range checks, and moves values between UTC and local time. Nothing but ticks and a kind is
 * stored, so year, month and day are worked out again on each call. The Add functions for
 * fractional units round to whole milliseconds and end in AddTicks, which guards the calendar's
 * limits. Now() and UtcNow() both read SystemClock, where a process-wide fake time, once set,
 * takes the place of the system clock.
 */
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
// Largest whole number of milliseconds that may be added: the span of the whole calendar.
constexpr int64_t kMaxAddMilliseconds = 3'652'059LL * 86'400'000LL;

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
using std::chrono::sys_days;

// Tick 0, on the proleptic Gregorian calendar of <chrono>.
constexpr sys_days kFirstDay = std::chrono::year{1} / std::chrono::January / 1;
// Ties the header's constant to the calendar used here: 719,162 days of 864,000,000,000 ticks make
// 621,355,968,000,000,000.
static_assert(Ticks(sys_days{} - kFirstDay).count() == DateTime::kUnixEpochTicks);

sys_days DayOf(int64_t ticks) { return kFirstDay + std::chrono::floor<std::chrono::days>(Ticks(ticks)); }

std::chrono::year_month_day CivilOf(int64_t ticks) { return std::chrono::year_month_day(DayOf(ticks)); }

int64_t TicksOf(sys_days day) { return Ticks(day - kFirstDay).count(); }

// Used by the zone conversions only; without it a shift past either end would make the DateTime
// constructor throw.
int64_t Clamp(int64_t ticks) { return std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks); }

// Offset of local time from UTC at the instant utcTicks. The zone rules come from the C library,
// which knows the whole range of a 64-bit time_t; should it fail, local time is UTC.
int64_t LocalOffsetAtUtc(int64_t utcTicks) {
    using namespace std::chrono;
    // floor, not truncation: half a second before 1970 must become second -1, since truncation
    // would give 0, an instant that is later than the one asked for.
    const auto sinceEpoch = floor<seconds>(Ticks(utcTicks - DateTime::kUnixEpochTicks));
    const std::time_t instant = static_cast<std::time_t>(sinceEpoch.count());
    std::tm local{};
    if (localtime_r(&instant, &local) == nullptr) return 0;
    // tm_year counts from 1900 and tm_mon from 0. The local fields are read as if they were UTC,
    // so their distance from the true instant is the offset: 01:00 on the wall at 00:00 UTC gives
    // +1 hour.
    const sys_seconds wallClock = sys_days(year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday) +
                                  hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
    return Ticks(wallClock.time_since_epoch() - sinceEpoch).count();
}

// Offset for a local wall-clock time: the offset in force at the instant that wall time names.
// The second look-up settles times near a daylight-saving change.
int64_t LocalOffsetAtLocal(int64_t localTicks) {
    // The wall time is first looked up as if it were UTC. Where +1 h becomes +2 h at 01:00 UTC,
    // local 01:30 first finds +2 h; the second look-up is then at 23:30 UTC and settles on +1 h.
    const int64_t guess = LocalOffsetAtUtc(localTicks);
    return LocalOffsetAtUtc(localTicks - guess);
}

DateTime AddRounded(const DateTime& value, double amount, double millisecondsPerUnit) {
    if (std::isnan(amount)) throw std::out_of_range("DateTime: the value to add is not a number");
    // Half a unit away from zero, then the truncating cast below, rounds to nearest: 1.6 becomes
    // 2.1 and then 2, -1.6 becomes -2.1 and then -2.
    const double millis = amount * millisecondsPerUnit + (amount >= 0.0 ? 0.5 : -0.5);
    // Must come before the cast, because converting a double that int64_t cannot hold is
    // undefined. The bound also turns away infinities and keeps the product with the ticks per
    // millisecond inside 64 bits.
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
    // DaysInMonth gives 0 for a bad year or month, so that test covers both before the day is
    // compared; 29 February 2023 fails against 28.
    if (DaysInMonth(year, month) == 0 || day < 1 || day > DaysInMonth(year, month))
        throw std::out_of_range("DateTime: year, month and day describe no representable date");
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw std::out_of_range("DateTime: hour, minute and second describe no representable time");
    if (millisecond < 0 || millisecond > 999)
        throw std::out_of_range("DateTime: the millisecond must lie between 0 and 999");
    _ticks = TicksOf(std::chrono::year(year) / month / day) + hour * TimeSpan::kTicksPerHour +
             minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
             millisecond * TimeSpan::kTicksPerMillisecond;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime DateTime::Now() { return SystemClock::UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() { return SystemClock::UtcNow(); }

bool DateTime::IsLeapYear(int year) { return std::chrono::year(year).is_leap(); }

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
    const auto last = std::chrono::year(year) / month / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DateTime::Year() const { return static_cast<int>(CivilOf(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CivilOf(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CivilOf(_ticks).day())); }

int DateTime::DayOfYear() const {
    const sys_days day = DayOf(_ticks);
    // Days since 1 January of the same year, plus one so that 1 January itself is day 1.
    const sys_days newYear = std::chrono::year_month_day(day).year() / std::chrono::January / 1;
    return static_cast<int>((day - newYear).count()) + 1;
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // Both count from Sunday as 0.
    return static_cast<engine::DayOfWeek>(std::chrono::weekday(DayOf(_ticks)).c_encoding());
}

DateTime DateTime::AddDays(double days) const { return AddRounded(*this, days, 86'400'000.0); }
DateTime DateTime::AddHours(double hours) const { return AddRounded(*this, hours, 3'600'000.0); }
DateTime DateTime::AddMinutes(double minutes) const { return AddRounded(*this, minutes, 60'000.0); }
DateTime DateTime::AddSeconds(double seconds) const { return AddRounded(*this, seconds, 1000.0); }
DateTime DateTime::AddMilliseconds(double milliseconds) const { return AddRounded(*this, milliseconds, 1.0); }

DateTime DateTime::AddTicks(int64_t ticks) const {
    int64_t sum = 0;
    // The builtin catches a sum that wraps around 64 bits; the two comparisons then catch one that
    // fits but leaves the calendar.
    if (__builtin_add_overflow(_ticks, ticks, &sum) || sum < 0 || sum > kMaxTicks)
        throw std::out_of_range("DateTime: the result lies outside the calendar's range");
    return DateTime(sum, _kind);
}

DateTime DateTime::operator-(TimeSpan span) const {
    // The smallest int64_t has no positive counterpart, so negating it below would overflow.
    if (span.Ticks() == std::numeric_limits<int64_t>::min())
        throw std::out_of_range("DateTime: the result lies outside the calendar's range");
    return AddTicks(-span.Ticks());
}

DateTime DateTime::ToUniversalTime() const {
    if (_kind == DateTimeKind::Utc) return *this;
    // Unspecified falls through here with Local. Midnight on 0001-01-01 in a zone ahead of UTC
    // would go below tick 0 and is held at 0.
    return DateTime(Clamp(_ticks - LocalOffsetAtLocal(_ticks)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    return DateTime(Clamp(_ticks + LocalOffsetAtUtc(_ticks)), DateTimeKind::Local);
}

DateTime SystemClock::UtcNow() {
    if (const auto& fake = FakeUtc()) return *fake;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::kUnixEpochTicks + sinceEpoch.count(), DateTimeKind::Utc);
}

void SystemClock::SetFakeNow(DateTime utc) {
    // What is stored has the Utc kind in either case. Now() depends on that: ToLocalTime returns a
    // Local value unchanged, so it would not be shifted.
    FakeUtc() =
        utc.Kind() == DateTimeKind::Local ? utc.ToUniversalTime() : DateTime::SpecifyKind(utc, DateTimeKind::Utc);
}

void SystemClock::ClearFake() { FakeUtc().reset(); }

bool SystemClock::IsFake() { return FakeUtc().has_value(); }

}  // namespace engine
