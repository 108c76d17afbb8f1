/*
 * Pins down which edges count as part of a rectangle, for points and for other rectangles,
 * including ones with negative size.
 */
#include "engine/math/rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RectTest, ContainsIsHalfOpen) {
    // Position then size: x runs from 1 to 5 and y from 2 to 5.
    const Rect rect{1, 2, 4, 3};
    struct Case {
        const char* why;
        Vector2 point;
        bool expected;
    };
    const Case cases[] = {
        {"minimum corner", {1, 2}, true},  {"inside", {3, 4}, true},         {"maximum x edge", {5, 3}, false},
        {"maximum y edge", {2, 5}, false}, {"left of it", {0.9f, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(rect.Contains(c.point), c.expected);
    }
    EXPECT_EQ(rect.Center(), Vector2(3, 3.5f));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 5), rect);
}

TEST(RectTest, OverlapsIsStrictAndCanAllowInverse) {
    const Rect rect{0, 0, 2, 2};
    EXPECT_TRUE(rect.Overlaps({1, 1, 2, 2}));
    EXPECT_FALSE(rect.Overlaps({2, 0, 2, 2})) << "touching edges do not overlap";
    const Rect flipped{3, 3, -2, -2};  // covers (1, 1) to (3, 3)
    // As stored, the flipped rectangle starts at x 3, past this one's end at 2; only reordering
    // its edges reveals the shared area.
    EXPECT_FALSE(rect.Overlaps(flipped));
    EXPECT_FALSE(rect.Overlaps(flipped, false));
    EXPECT_TRUE(rect.Overlaps(flipped, true));
}

}  // namespace
}  // namespace engine
