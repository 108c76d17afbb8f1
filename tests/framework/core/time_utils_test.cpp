/*
 * Checks the conversions of TimeUtils between epoch seconds and calendar times, its
 * hour-minute-second text and its reading of the system clock. Input that has no proper result is
 * logged and replaced: NaN by a zero text, a date beyond the calendar by the nearest end. The
 * clock test sets a fake time, which makes its readings exact.
 */
#include "framework/core/time_utils.h"

#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::SystemClock;
using Mosskit::TimeUtils;

// 90000 seconds are 25 hours, and 25 modulo 24 shows as 01, so whole days are lost. In a negative
// span each part has its own sign: -61 is minus one minute and minus one second.
TEST(TimeUtilsTest, SecondsToTimeStringTakesTotalHoursModulo24) {
    struct Case {
        double seconds;
        const char* expected;
    };
    const Case cases[] = {
        {3725, "01:02:05"},  {90000, "01:00:00"}, {59, "00:00:59"},
        {0, "00:00:00"},     {86399, "23:59:59"}, {59.9996, "00:01:00"},  // the span rounds to the millisecond first
        {-61, "00:-01:-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeUtils::SecondsToTimeString(c.seconds), c.expected);
    }
}

TEST(TimeUtilsTest, SecondsToTimeStringOfNaNLogsAnError) {
    testing_support::LogCapture log;
    EXPECT_EQ(TimeUtils::SecondsToTimeString(std::nan("")), "00:00:00");
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

TEST(TimeUtilsTest, EpochConversions) {
    const DateTime epoch = TimeUtils::FromEpochTime(0);
    EXPECT_EQ(epoch.Ticks(), DateTime(1970, 1, 1).Ticks());
    EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(TimeUtils::FromEpochTime(1'722'504'661).Ticks(), DateTime(2024, 8, 1, 9, 31, 1).Ticks());
    // The last two values are the first and the last whole second of the calendar, in the years 1
    // and 9999, so the round trip is checked up to both ends.
    for (long long n : {0LL, 1LL, -1LL, 1'722'504'661LL, -62'135'596'800LL, 253'402'300'799LL}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(TimeUtils::ToEpochTime(TimeUtils::FromEpochTime(n)), n);
    }
    // Truncated toward zero on both sides of the epoch; the kind is not looked at.
    EXPECT_EQ(TimeUtils::ToEpochTime(DateTime(1970, 1, 1, 0, 0, 1, 999)), 1);
    // 23:59:58.001 is 1.999 seconds before the epoch and gives -1, where rounding down would give
    // -2.
    EXPECT_EQ(TimeUtils::ToEpochTime(DateTime(1969, 12, 31, 23, 59, 58, 1)), -1);
    EXPECT_EQ(TimeUtils::ToEpochTime(DateTime(1970, 1, 1, 0, 0, 5, 0, DateTimeKind::Local)), 5);
}

TEST(TimeUtilsTest, FromEpochTimeOutsideTheCalendarLogsAndClamps) {
    testing_support::LogCapture log;
    // Each input is one second past an end of the calendar; the result is the largest tick count
    // or tick 0, with one error for each.
    EXPECT_EQ(TimeUtils::FromEpochTime(253'402'300'800LL).Ticks(), DateTime::kMaxTicks);
    EXPECT_EQ(TimeUtils::FromEpochTime(-62'135'596'801LL).Ticks(), 0);
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 2u);
}

TEST(TimeUtilsTest, CurrentTimeReadsTheSystemClock) {
    SystemClock::SetFakeNow(DateTime(2024, 8, 1, 9, 31, 1, DateTimeKind::Utc));
    EXPECT_EQ(TimeUtils::GetCurrentTime(true).Ticks(), DateTime(2024, 8, 1, 9, 31, 1).Ticks());
    EXPECT_EQ(TimeUtils::GetCurrentTime(true).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(TimeUtils::GetCurrentTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(TimeUtils::GetCurrentTimeSpan(true).Ticks(), DateTime(2024, 8, 1, 9, 31, 1).Ticks());
    // Two separate readings can agree to the tick because the fake clock stands still.
    EXPECT_EQ(TimeUtils::GetCurrentTimeSpan().Ticks(), TimeUtils::GetCurrentTime().Ticks());
    // The fake is static state; left in place, it would give later tests the wrong time.
    SystemClock::ClearFake();
}

}  // namespace
