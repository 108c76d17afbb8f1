#pragma once

#include <compare>
#include <cstdint>

namespace engine {

// A signed duration in 100-nanosecond ticks, the runtime's time span. Components (Days() ...
// Milliseconds()) truncate toward zero, so a negative span has negative components; the Total...
// values are the whole span in that unit. The From... factories round to the nearest millisecond,
// as the runtime the system was written for did, and throw std::out_of_range for NaN or a value
// that does not fit.
class TimeSpan final {
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
    // Throws std::out_of_range when the total does not fit.
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr int64_t Ticks() const { return _ticks; }
    constexpr int Days() const { return static_cast<int>(_ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>((_ticks / kTicksPerHour) % 24); }
    constexpr int Minutes() const { return static_cast<int>((_ticks / kTicksPerMinute) % 60); }
    constexpr int Seconds() const { return static_cast<int>((_ticks / kTicksPerSecond) % 60); }
    constexpr int Milliseconds() const { return static_cast<int>((_ticks / kTicksPerMillisecond) % 1000); }

    double TotalDays() const { return static_cast<double>(_ticks) / static_cast<double>(kTicksPerDay); }
    double TotalHours() const { return static_cast<double>(_ticks) / static_cast<double>(kTicksPerHour); }
    double TotalMinutes() const { return static_cast<double>(_ticks) / static_cast<double>(kTicksPerMinute); }
    double TotalSeconds() const { return static_cast<double>(_ticks) / static_cast<double>(kTicksPerSecond); }
    double TotalMilliseconds() const { return static_cast<double>(_ticks) / static_cast<double>(kTicksPerMillisecond); }

    // Throw std::out_of_range on overflow.
    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const;

    friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

private:
    int64_t _ticks = 0;
};

}  // namespace engine
