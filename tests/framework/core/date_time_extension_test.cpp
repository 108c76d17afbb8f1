#include "framework/core/date_time_extension.h"

#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Mosskit::DateTimeExtension;

TEST(DateTimeExtensionTest, ChangeTimeKeepsTheDayAndKind) {
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        SCOPED_TRACE(engine::EnumName(kind));
        const DateTime value(2024, 2, 29, 23, 59, 59, 999, kind);
        const DateTime changed = DateTimeExtension::ChangeTime(value, 6, 30);
        EXPECT_EQ(changed.Ticks(), DateTime(2024, 2, 29, 6, 30, 0).Ticks());
        EXPECT_EQ(changed.Kind(), kind);
    }
    EXPECT_EQ(DateTimeExtension::ChangeTime(DateTime(2024, 1, 1), 1, 2, 3, 4).Ticks(),
              DateTime(2024, 1, 1, 1, 2, 3, 4).Ticks());
}

TEST(DateTimeExtensionTest, TimeOfDayThatDoesNotExistLeavesTheValueWithAnError) {
    testing_support::LogCapture log;
    const DateTime value(2024, 1, 1, 12, 0, 0);
    EXPECT_EQ(DateTimeExtension::ChangeTime(value, 24, 0).Ticks(), value.Ticks());
    EXPECT_EQ(log.Messages(engine::LogLevel::Error).size(), 1u);
}

}  // namespace
