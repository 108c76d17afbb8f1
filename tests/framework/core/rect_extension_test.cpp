/*
 * Checks that rectangle intersection counts shared edges and corners, and gives the same answer in
 * either argument order.
 */
#include "framework/core/rect_extension.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using Mosskit::RectExtension;

TEST(RectExtensionTest, TouchingCountsAsIntersecting) {
    // Rectangles are given as x, y, width, height, so this one ends at 1 on both axes. One
    // starting at x = 1 still touches it; one starting at 1.01 does not.
    const Rect unit{0, 0, 1, 1};
    struct Case {
        const char* why;
        Rect other;
        bool expected;
    } cases[] = {
        {"overlapping", {0.5f, 0.5f, 1, 1}, true},      {"inside", {0.25f, 0.25f, 0.5f, 0.5f}, true},
        {"sharing the right edge", {1, 0, 1, 1}, true}, {"sharing a corner", {1, 1, 1, 1}, true},
        {"right of it", {1.01f, 0, 1, 1}, false},       {"left of it", {-2, 0, 1, 1}, false},
        {"above it", {0, 1.5f, 1, 1}, false},           {"below it", {0, -1.5f, 1, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RectExtension::Intersects(unit, c.other), c.expected);
        EXPECT_EQ(RectExtension::Intersects(c.other, unit), c.expected);
    }
}

}  // namespace
