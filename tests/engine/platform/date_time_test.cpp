/*
 * Checks calendar arithmetic, time spans, time zone conversion and the replaceable clock. Expected
 * values are mostly compared as ticks, because equality of two DateTime values ignores their kind,
 * and the kind is checked separately where it matters. Conversions read the process's time zone,
 * which LocalZone sets for one test and restores at its end. The fake time of SystemClock is
 * shared by the process as well, so it has to be cleared after use, either directly or by creating
 * a World.
 */
#include "engine/platform/date_time.h"

#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::SystemClock;
using engine::TimeSpan;

// Sets the process's time zone for the life of the object. POSIX rule strings need no zone files.
class LocalZone final {
public:
    // Copies the old value before setenv, since the pointer from getenv may no longer be valid
    // afterwards. The tzset call makes the C library take up the new rule. The environment belongs
    // to the whole process, so other threads must not use local time meanwhile.
    explicit LocalZone(const char* rule) {
        if (const char* previous = std::getenv("TZ")) _previous = previous;
        ::setenv("TZ", rule, 1);
        ::tzset();
    }
    // Puts back the old rule, or removes the variable if there was none. Nested objects restore
    // correctly because they are destroyed in reverse order.
    ~LocalZone() {
        if (_previous) {
            ::setenv("TZ", _previous->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    // Empty means that TZ was not set, which differs from being set to an empty string.
    std::optional<std::string> _previous;
};

// POSIX counts the offset westwards, so EST5 lies five hours behind UTC. M3.2.0 is the second
// Sunday of March and M11.1.0 the first Sunday of November.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";  // UTC-5, UTC-4 from March to November

TEST(DateTimeTest, CalendarFieldsOfKnownDates) {
    struct Case {
        const char* why;
        DateTime value;
        int year, month, day, dayOfYear;
        DayOfWeek dayOfWeek;
    };
    // Day 60 shows the leap day at work: in 2000 it is 29 February (31 + 29), in 1900 it is 1
    // March (31 + 28 + 1). One tick before the epoch must fall on the previous day, which catches
    // rounding in the wrong direction.
    const Case cases[] = {
        {"first day of the calendar", DateTime(1, 1, 1), 1, 1, 1, 1, DayOfWeek::Monday},
        {"Unix epoch", DateTime(1970, 1, 1), 1970, 1, 1, 1, DayOfWeek::Thursday},
        {"last moment before the Unix epoch", DateTime(DateTime::kUnixEpochTicks - 1), 1969, 12, 31, 365,
         DayOfWeek::Wednesday},
        {"leap day of the first 400-year leap year", DateTime(400, 2, 29), 400, 2, 29, 60, DayOfWeek::Tuesday},
        {"leap day of a 400-year leap year", DateTime(2000, 2, 29), 2000, 2, 29, 60, DayOfWeek::Tuesday},
        {"last day of a leap year", DateTime(2024, 12, 31), 2024, 12, 31, 366, DayOfWeek::Tuesday},
        {"March in a century non-leap year", DateTime(1900, 3, 1), 1900, 3, 1, 60, DayOfWeek::Thursday},
        {"last moment of the calendar", DateTime::MaxValue(), 9999, 12, 31, 365, DayOfWeek::Friday},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.value.Year(), c.year);
        EXPECT_EQ(c.value.Month(), c.month);
        EXPECT_EQ(c.value.Day(), c.day);
        EXPECT_EQ(c.value.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.value.DayOfWeek(), c.dayOfWeek);
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    const DateTime last = DateTime::MaxValue();
    // Packs the time into one number, 23 * 10000 + 59 * 100 + 59 = 235959, so that one comparison
    // covers three fields.
    EXPECT_EQ(last.Hour() * 10000 + last.Minute() * 100 + last.Second(), 235959);
    EXPECT_EQ(last.Millisecond(), 999);
}

TEST(DateTimeTest, LeapYearsFollowTheGregorianRule) {
    struct Case {
        int year;
        bool leap;
    };
    // A year divisible by 4 is a leap year, except for centuries not divisible by 400: 1900 has 28
    // days in February and 2000 has 29.
    const Case cases[] = {{1, false},    {4, true},     {100, false},  {400, true},  {1600, true},
                          {1700, false}, {1900, false}, {1970, false}, {1972, true}, {2000, true},
                          {2023, false}, {2024, true},  {2100, false}, {9996, true}, {9999, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap);
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28);
    }
}

// Day by day over the years around the calendar's ends, the epoch and the century rules, each
// day's fields follow from the previous day's.
TEST(DateTimeTest, ConsecutiveDaysHaveConsecutiveFields) {
    // Each start covers two years, so 1899 also runs through 1900, which has no leap day, and 1999
    // through 2000, which has one.
    const int firstYears[] = {1, 399, 1599, 1899, 1968, 1999, 2099, 9998};
    for (int firstYear : firstYears) {
        SCOPED_TRACE(firstYear);
        DateTime previous(firstYear, 1, 1);
        EXPECT_EQ(previous.DayOfYear(), 1);
        // Starting at 9998, the year 10000 would be out of range, so the walk ends on 31 December
        // 9999. The loop stops when it reaches that day and never asks for the one after it.
        const DateTime end = firstYear + 2 <= 9999 ? DateTime(firstYear + 2, 1, 1) : DateTime::MaxValue().Date();
        while (previous < end) {
            const DateTime day = previous.AddDays(1);
            // The month changes exactly when the previous day was the last of its month, and the
            // year when that month was December. The expected fields come from this rule.
            const bool newMonth = previous.Day() == DateTime::DaysInMonth(previous.Year(), previous.Month());
            const bool newYear = newMonth && previous.Month() == 12;
            ASSERT_EQ(day.Year(), previous.Year() + (newYear ? 1 : 0)) << day.Ticks();
            ASSERT_EQ(day.Month(), newYear ? 1 : previous.Month() + (newMonth ? 1 : 0)) << day.Ticks();
            ASSERT_EQ(day.Day(), newMonth ? 1 : previous.Day() + 1) << day.Ticks();
            ASSERT_EQ(day.DayOfYear(), newYear ? 1 : previous.DayOfYear() + 1) << day.Ticks();
            // The enum values run from 0 to 6, and the remainder takes the last weekday back to
            // the first.
            ASSERT_EQ(static_cast<int>(day.DayOfWeek()), (static_cast<int>(previous.DayOfWeek()) + 1) % 7);
            // Building the date again from its fields must give the same ticks, which checks the
            // opposite conversion on the same day.
            ASSERT_EQ(DateTime(day.Year(), day.Month(), day.Day()).Ticks(), day.Ticks());
            previous = day;
        }
    }
}

TEST(DateTimeTest, ArithmeticCrossesMonthYearAndLeapBoundaries) {
    struct Case {
        const char* why;
        DateTime result;
        DateTime expected;
    };
    // Fractions are rounded to whole milliseconds: 1.0004 seconds are 1000.4 ms and become 1000
    // ms, exactly one second.
    const Case cases[] = {
        {"into a leap day", DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29)},
        {"over a missing leap day", DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1)},
        {"century year without a leap day", DateTime(1900, 2, 28).AddDays(1), DateTime(1900, 3, 1)},
        {"back into a leap day", DateTime(2024, 3, 1).AddDays(-1), DateTime(2024, 2, 29)},
        {"into a new year", DateTime(2024, 12, 31, 23, 30, 0).AddMinutes(45), DateTime(2025, 1, 1, 0, 15, 0)},
        {"a year of days over a leap year", DateTime(2024, 1, 1).AddDays(366), DateTime(2025, 1, 1)},
        {"a fraction of a day", DateTime(2024, 1, 1).AddDays(0.5), DateTime(2024, 1, 1, 12, 0, 0)},
        {"hours past midnight", DateTime(2024, 4, 30, 22, 0, 0).AddHours(3), DateTime(2024, 5, 1, 1, 0, 0)},
        {"seconds round to the millisecond", DateTime(2024, 1, 1).AddSeconds(1.0004), DateTime(2024, 1, 1, 0, 0, 1)},
        {"one millisecond back over a year", DateTime(2024, 1, 1).AddMilliseconds(-1),
         DateTime(2023, 12, 31, 23, 59, 59, 999)},
        {"a span added", DateTime(2024, 1, 31) + TimeSpan(1, 2, 3, 4), DateTime(2024, 2, 1, 2, 3, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.result.Ticks(), c.expected.Ticks());
    }
    // The tick comparisons above cannot see the kind, so its survival through arithmetic is
    // checked here.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).AddDays(1).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, ValuesOutsideTheCalendarThrow) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    // The product in ticks is far too large for an integer, so the range has to be tested before
    // the conversion.
    EXPECT_THROW(DateTime::MinValue().AddDays(1e300), std::out_of_range);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    // An invalid month gives 0 days here, while the constructor throws for the same month.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
}

TEST(DateTimeTest, DateAndTimeOfDaySplitTheValue) {
    const DateTime value(2024, 5, 6, 13, 14, 15, 678, DateTimeKind::Utc);
    EXPECT_EQ(value.Date().Ticks(), DateTime(2024, 5, 6).Ticks());
    // Cutting off the time keeps the kind.
    EXPECT_EQ(value.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 13, 14, 15, 678));
    EXPECT_EQ((value.Date() + value.TimeOfDay()).Ticks(), value.Ticks());
}

TEST(DateTimeTest, ComparisonsAndSubtractionIgnoreTheKind) {
    const DateTime utc(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    const DateTime local(2024, 1, 1, 0, 0, 0, DateTimeKind::Local);
    // Equal although the kinds differ: only the ticks count, and no zone conversion takes place.
    EXPECT_EQ(utc, local);
    EXPECT_LT(utc, local.AddTicks(1));
    EXPECT_EQ(local - utc, TimeSpan::Zero());
}

TEST(TimeSpanTest, ComponentsAndTotals) {
    const TimeSpan span = DateTime(2024, 1, 2, 6, 30, 15, 250) - DateTime(2024, 1, 1);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 6);
    EXPECT_EQ(span.Minutes(), 30);
    EXPECT_EQ(span.Seconds(), 15);
    EXPECT_EQ(span.Milliseconds(), 250);
    // One day is 86,400 seconds, 6:30 adds 23,400 and the rest 15.25, together 109,815.25. The
    // totals express the whole span in one unit, whereas Hours() and its like give only the part
    // left over from the larger unit.
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 109'815.25);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 109'815'250.0);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 109'815.25 / 60.0);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 109'815.25 / 3600.0);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 109'815.25 / 86'400.0);

    // A negative span has negative components.
    const TimeSpan back = -TimeSpan::FromSeconds(3725.5);
    // 3725.5 seconds are 1 hour, 2 minutes, 5 seconds and 500 milliseconds, and each part carries
    // the minus sign.
    EXPECT_EQ(back.Hours(), -1);
    EXPECT_EQ(back.Minutes(), -2);
    EXPECT_EQ(back.Seconds(), -5);
    EXPECT_EQ(back.Milliseconds(), -500);
}

TEST(TimeSpanTest, FactoriesRoundToTheNearestMillisecond) {
    // Half a millisecond rounds away from zero in both directions, to one full millisecond of
    // 10,000 ticks. The 0.25 ms below round to 0.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), 10'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.5).Ticks(), -10'000);
    EXPECT_EQ(TimeSpan::FromSeconds(0.00025).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 0, 1, 30));
    EXPECT_EQ(TimeSpan::FromHours(25), TimeSpan(1, 1, 0, 0));
    EXPECT_EQ(TimeSpan::FromDays(-1), TimeSpan(-1, 0, 0, 0));
    // Every ordered comparison with NaN is false, so a check that only asks whether the value is
    // too small or too large would let it through.
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::out_of_range);
}

TEST(DateTimeZoneTest, ConversionsFollowTheProcessTimeZone) {
    LocalZone zone(kNewYork);
    const DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    const DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    // Noon UTC is 12 - 5 = 7 in winter and 12 - 4 = 8 in summer, so the offset must come from the
    // date converted and not from today's.
    EXPECT_EQ(winter.ToLocalTime().Hour(), 7);
    EXPECT_EQ(winter.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(summer.ToLocalTime().Hour(), 8);
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime().Ticks(), summer.Ticks());
    // Subtraction ignores the kind, so the difference between the two forms of one moment is the
    // zone's offset.
    EXPECT_EQ(summer.ToLocalTime() - summer, TimeSpan(0, -4, 0, 0));

    // Unspecified counts as local time going to UTC, and as UTC going to local time.
    const DateTime unspecified(2024, 7, 15, 12, 0, 0);
    // Read as local summer time, 12 + 4 = 16 in UTC; read as UTC, 12 - 4 = 8 in local time.
    EXPECT_EQ(unspecified.ToUniversalTime().Hour(), 16);
    EXPECT_EQ(unspecified.ToLocalTime().Hour(), 8);
    EXPECT_EQ(DateTime::MinValue().ToLocalTime().Ticks(), 0);  // clamped at the calendar's start
}

TEST(SystemClockTest, FakeNowControlsNowAndUtcNow) {
    LocalZone zone(kNewYork);
    SystemClock::SetFakeNow(DateTime(2024, 5, 1, 10, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(SystemClock::IsFake());
    EXPECT_EQ(DateTime::UtcNow().Ticks(), DateTime(2024, 5, 1, 10, 0, 0).Ticks());
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
    // 10:00 UTC less four hours of summer time is 06:00, and Today() is midnight of that local
    // date.
    EXPECT_EQ(DateTime::Now().Ticks(), DateTime(2024, 5, 1, 6, 0, 0).Ticks());
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today().Ticks(), DateTime(2024, 5, 1).Ticks());

    // A local fake is converted to UTC.
    SystemClock::SetFakeNow(DateTime(2024, 5, 1, 6, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(DateTime::UtcNow().Hour(), 10);

    // Without this the fixed time would remain for later code in the same process.
    SystemClock::ClearFake();
    EXPECT_FALSE(SystemClock::IsFake());
    EXPECT_GT(DateTime::UtcNow().Year(), 2020);
}

TEST(SystemClockTest, NewWorldClearsTheFake) {
    SystemClock::SetFakeNow(DateTime(2024, 5, 1));
    // Constructing the world is what clears the fake, so a test that needs both must set the time
    // after creating its world.
    engine::World world;
    EXPECT_FALSE(SystemClock::IsFake());
}

}  // namespace
