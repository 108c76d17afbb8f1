/*
 * Checks interpolation across float and integer ranges, with and without clamping, and the JSON
 * form of the ranges.
 */
#include "framework/core/ranged_values.h"

#include <gtest/gtest.h>

namespace {

using Mosskit::RangedExtensions;
using Mosskit::RangedFloat;
using Mosskit::RangedInt;

TEST(RangedExtensionsTest, LerpsFromTheRangeClampedOrNot) {
    struct Case {
        float t;
        float clamped;
        float unclamped;
    };
    // For the range 2 to 4 the result is 2 + 2t: t = -1 gives 0 and t = 2 gives 6, which the
    // clamped form limits to 2 and 4.
    const Case cases[] = {{0.5f, 3.0f, 3.0f}, {-1.0f, 2.0f, 0.0f}, {2.0f, 4.0f, 6.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(RangedExtensions::LerpFromRange(RangedFloat(2.0f, 4.0f), c.t), c.clamped);
        EXPECT_EQ(RangedExtensions::LerpFromRangeUnclamped(RangedFloat(2.0f, 4.0f), c.t), c.unclamped);
        EXPECT_EQ(RangedExtensions::LerpFromRange(RangedInt(2, 4), c.t), c.clamped);
        EXPECT_EQ(RangedExtensions::LerpFromRangeUnclamped(RangedInt(2, 4), c.t), c.unclamped);
    }
    // Integer bounds give a float result, not a truncated one.
    EXPECT_EQ(RangedExtensions::LerpFromRange(RangedInt(0, 3), 0.5f), 1.5f);
}

TEST(RangedExtensionsTest, RangesAreStoredAsPlainRecords) {
    // The member names and their order are part of the stored format, so renaming a field would
    // stop existing data from loading.
    EXPECT_EQ(ToJson(RangedFloat(0.5f, 2.0f)), R"({"min":0.5,"max":2.0})");
    RangedInt read;
    ASSERT_TRUE(FromJson(R"({"min":-3,"max":7})", read));
    EXPECT_EQ(read.min, -3);
    EXPECT_EQ(read.max, 7);
}

}  // namespace
