#pragma once

#include "engine/platform/date_time.h"

#include <string>

namespace Mosskit {

// Clock text and conversions between date-times, tick counts and Unix seconds.
class TimeUtils final {
public:
    // "hh:mm:ss" of a span of `seconds` (rounded to the millisecond): the hours are the span's whole
    // total hours modulo 24, so 90000 gives "01:00:00". A NaN or a span too long to represent is
    // logged as an error and gives "00:00:00".
    static std::string SecondsToTimeString(double seconds);
    // The current local time, or UTC when `utc`.
    static engine::DateTime GetCurrentTime(bool utc = false);
    // GetCurrentTime(utc) as 100-ns ticks since 0001-01-01 00:00.
    static engine::TimeSpan GetCurrentTimeSpan(bool utc = false);
    // 1970-01-01 00:00:00 UTC plus `sec` seconds, kind Utc. Seconds beyond the calendar's ends are
    // logged as an error and give its first or last moment.
    static engine::DateTime FromEpochTime(long long sec);
    // Whole seconds from 1970-01-01 00:00:00 to `time`, truncated toward zero; `time` is taken as
    // it is, without conversion to UTC.
    static long long ToEpochTime(engine::DateTime time);
};

}  // namespace Mosskit
