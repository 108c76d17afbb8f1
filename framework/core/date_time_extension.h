#pragma once

#include "engine/platform/date_time.h"

namespace Mosskit {

// Small additions to DateTime.
class DateTimeExtension final {
public:
    // The same calendar day and kind at the given time of day. A time of day that does not exist
    // (hour 24, minute 60 ...) is logged as an error and gives `dateTime` unchanged.
    static engine::DateTime ChangeTime(engine::DateTime dateTime, int hours, int minutes, int seconds = 0,
                                       int milliseconds = 0);
};

}  // namespace Mosskit
