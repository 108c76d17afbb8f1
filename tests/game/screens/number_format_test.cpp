/*
 * Checks the comma grouping of 64-bit integers over a table of values that includes zero,
 * negatives and the lowest one.
 */
#include "game/screens/number_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// The magnitude of the lowest int64_t is one above the highest value, so a formatter that simply
// negates its input would overflow on the last row.
TEST(NumberFormatTest, ThousandsAreSeparatedByCommasInEveryGroupOfThree) {
    struct Case {
        int64_t value;
        const char* text;
        const char* why;
    } cases[] = {
        {0, "0", "zero"},
        {999, "999", "below the first separator"},
        {1000, "1,000", "the first separator"},
        {3600, "3,600", "a level reward"},
        {1234567, "1,234,567", "two separators"},
        {-1250000, "-1,250,000", "the sign stays in front of the groups"},
        {-999, "-999", "a negative without separators"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808", "the lowest value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Corvane::FormatThousands(c.value), c.text);
    }
}

}  // namespace
