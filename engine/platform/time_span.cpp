/*
 * Builds time spans from unit values and does checked arithmetic on their tick counts. The
 * fractional factories share one rounding and range check, while the component constructor sums
 * whole milliseconds exactly in integers. A result that does not fit throws instead of wrapping.
 */
#include "engine/platform/time_span.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {
constexpr int64_t kMaxMilliseconds = std::numeric_limits<int64_t>::max() / TimeSpan::kTicksPerMillisecond;

// The runtime rounded these to whole milliseconds, half away from zero.
TimeSpan Interval(double value, double millisecondsPerUnit) {
    if (std::isnan(value)) throw std::out_of_range("TimeSpan: the value is not a number");
    // Adding half a unit away from zero and letting the cast truncate does the rounding: -1.5 ms
    // becomes -2.0, so -2 ms or -20'000 ticks. An infinite value passes the NaN test but fails the
    // range test below.
    const double millis = value * millisecondsPerUnit + (value >= 0.0 ? 0.5 : -0.5);
    // 2^63 / 10^4 is not exact in double, so compare against a bound that is.
    if (!(std::fabs(millis) < static_cast<double>(kMaxMilliseconds)))
        throw std::out_of_range("TimeSpan: the value is too long for a time span");
    return TimeSpan(static_cast<int64_t>(millis) * TimeSpan::kTicksPerMillisecond);
}
}  // namespace

// Arguments may differ in sign, as only the total counts: 1 hour and -30 minutes give 1'800'000
// ms.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // No combination of int arguments overflows 64 bits of milliseconds (|days| * 86'400'000 < 2^58),
    // so only the final range check matters.
    const int64_t millis = ((static_cast<int64_t>(days) * 86'400 + static_cast<int64_t>(hours) * 3600 +
                             static_cast<int64_t>(minutes) * 60 + seconds) *
                                1000 +
                            milliseconds);
    // Must precede the multiplication by ticks, which would otherwise overflow.
    if (millis > kMaxMilliseconds || millis < -kMaxMilliseconds)
        throw std::out_of_range("TimeSpan: the value is too long for a time span");
    _ticks = static_cast<int64_t>(millis) * kTicksPerMillisecond;
}

TimeSpan TimeSpan::FromDays(double days) { return Interval(days, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return Interval(hours, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Interval(minutes, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Interval(milliseconds, 1.0); }

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    if (__builtin_add_overflow(_ticks, other._ticks, &sum))
        throw std::out_of_range("TimeSpan: the sum is too long for a time span");
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t difference = 0;
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference))
        throw std::out_of_range("TimeSpan: the difference is too long for a time span");
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
    // The minimum has no positive counterpart in 64 bits, so negating it would be undefined
    // behaviour.
    if (_ticks == std::numeric_limits<int64_t>::min())
        throw std::out_of_range("TimeSpan: the negation of the minimum value cannot be represented");
    return TimeSpan(-_ticks);
}

}  // namespace engine
