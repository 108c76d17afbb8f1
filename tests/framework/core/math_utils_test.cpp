/*
 * Pins down the numeric conventions of MathUtils: which way angles turn, where they start, how
 * rounding breaks ties, and what happens outside a range or on degenerate input. Results that pass
 * through trigonometry are mostly compared within a tolerance, while clamping, rounding and
 * projection are compared exactly. VectorHelper serves only to prove that the near-parallel cases
 * really lie on the side they claim.
 */
#include "framework/core/math_utils.h"

#include "framework/core/vector_helper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector2;
using engine::Vector3;
using Mosskit::MathUtils;
using Mosskit::VectorHelper;

// Float trigonometry and square roots: a few ulps around values of size 1..360.
constexpr float kTolerance = 1e-4f;

// From {1, 0} to {0, 1} is 90 degrees counter-clockwise, which read clockwise is 360 - 90 = 270.
// The last case has the same turn with lengths 4 and 0.5, so it gives 270 as well.
TEST(MathUtilsTest, AngleBetween2DIsClockwiseFromAToB) {
    struct Case {
        const char* why;
        Vector2 a;
        Vector2 b;
        float expected;
    } cases[] = {
        {"B a quarter turn counter-clockwise reads 270", {1, 0}, {0, 1}, 270.0f},
        {"B a quarter turn clockwise reads 90", {1, 0}, {0, -1}, 90.0f},
        {"same direction", {2, 0}, {5, 0}, 0.0f},
        {"opposite directions", {1, 0}, {-3, 0}, 180.0f},
        {"a zero vector gives 0", {0, 0}, {0, 1}, 0.0f},
        {"lengths do not matter", {0, 4}, {-0.5f, 0}, 270.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(MathUtils::AngleBetween2D(c.a, c.b), c.expected, kTolerance);
    }
}

TEST(MathUtilsTest, AngleBetween2DOfAlmostTheSameDirectionIsZeroNotAFullTurn) {
    struct Case {
        const char* why;
        Vector2 a;
        Vector2 b;
    } cases[] = {
        {"B a hair counter-clockwise of A", {1, 0}, {1, 1e-7f}},
        {"the same, pointing the other way", {-1, 0}, {-1, -1e-7f}},
        {"long vectors a hair apart", {1000, 0}, {1000, 1e-4f}},
        {"lengths below the floor with a positive cross product", {1e-8f, 0}, {1e-8f, 1e-12f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Guards the premise of the table: B lies slightly counter-clockwise of A, so a plain
        // clockwise reading would come out just under 360 or round up to it.
        ASSERT_GT(VectorHelper::CrossProduct2D(c.a, c.b), 0.0f);
        // Compared exactly, because a tolerance around 0 could not tell a true zero from a tiny
        // leftover angle.
        EXPECT_EQ(MathUtils::AngleBetween2D(c.a, c.b), 0.0f);
    }
}

TEST(MathUtilsTest, GetAngleIsTheDirectionFromEndTowardsStart) {
    // Start minus end is (-1, 0), which points along negative x and so reads 180. Swapping the
    // arguments turns the result by half a circle.
    EXPECT_EQ(MathUtils::GetAngle(Vector2(0, 0), Vector2(1, 0)), 180.0f);
    EXPECT_EQ(MathUtils::GetAngle(Vector2(1, 0), Vector2(0, 0)), 0.0f);
    EXPECT_NEAR(MathUtils::GetAngle(Vector2(0, 1), Vector2(0, 0)), 90.0f, kTolerance);
    // The 3D form reads x and z; y does not count.
    EXPECT_NEAR(MathUtils::GetAngle(Vector3(0, 7, 1), Vector3(0, -3, 0)), 90.0f, kTolerance);
}

// One correction adds or subtracts a single 360: -400 + 360 = -40 is in range, but 800 - 360 = 440
// still exceeds the maximum and is clamped to 360.
TEST(MathUtilsTest, ClampAngleCorrectsOnceThenClamps) {
    struct Case {
        const char* why;
        float angle, minimum, maximum, expected;
    } cases[] = {
        {"-400 is corrected to -40 and kept", -400.0f, -90.0f, 90.0f, -40.0f},
        {"800 loses 360 only once, then clamps", 800.0f, 0.0f, 360.0f, 360.0f},
        {"inside the range stays", 45.0f, 0.0f, 90.0f, 45.0f},
        {"below the minimum", -10.0f, 0.0f, 90.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(MathUtils::ClampAngle(c.angle, c.minimum, c.maximum), c.expected);
    }
}

// The tie cases use values that a float holds exactly, such as 0.125, so scaling by 100 gives a
// true 12.5 and the tie rule decides. A value like 0.15 would already lie to one side of the tie.
TEST(MathUtilsTest, NormalizeFloatRoundsHalfToEven) {
    struct Case {
        float value;
        int places;
        float expected;
    } cases[] = {
        {0.125f, 2, 0.12f},  // 12.5 rounds to 12
        {0.375f, 2, 0.38f},  // 37.5 rounds to 38
        {2.5f, 0, 2.0f},    {-1.5f, 0, -2.0f}, {3.14159f, 3, 3.142f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MathUtils::NormalizeFloat(c.value, c.places), c.expected);
    }
}

TEST(MathUtilsTest, ProjectPointOnLineStaysOnTheSegment) {
    const Vector3 start(0, 0, 0), end(4, 0, 0);
    // The point is 1 along a segment of length 4, so the projection lies a quarter of the way.
    // Points beyond either end give that end, and a segment of zero length gives its single point
    // instead of dividing by zero.
    EXPECT_EQ(MathUtils::ProjectPointOnLine({1, 3, 0}, start, end), Vector3(1, 0, 0));
    EXPECT_EQ(MathUtils::ProjectPointOnLine({9, 1, 0}, start, end), end);
    EXPECT_EQ(MathUtils::ProjectPointOnLine({-2, 1, 0}, start, end), start);
    EXPECT_EQ(MathUtils::ProjectPointOnLine({5, 5, 5}, {1, 1, 1}, {1, 1, 1}), Vector3(1, 1, 1));
    EXPECT_EQ(MathUtils::DistanceBetweenPointAndLine({1, 3, 0}, start, end), 3.0f);
}

TEST(MathUtilsTest, DirectionsAndRemap) {
    // The two direction helpers start from different axes: this one turns from +z towards +x, the
    // 2D one from +x towards +y. Hence 90 degrees gives x = 1 here and y = 1 there.
    const Vector3 ahead = MathUtils::DirectionFromAngle(90.0f);
    EXPECT_NEAR(ahead.x, 1.0f, kTolerance);
    EXPECT_NEAR(ahead.z, 0.0f, kTolerance);
    EXPECT_EQ(MathUtils::DirectionFromAngle(0.0f), Vector3(0, 0, 1));
    const Vector3 up = MathUtils::DirectionFromAngle2D(90.0f);
    EXPECT_NEAR(up.x, 0.0f, kTolerance);
    EXPECT_NEAR(up.y, 1.0f, kTolerance);
    // 15 lies halfway from 10 to 20 and maps to 50; 30 lies at twice the span and maps to 200.
    EXPECT_EQ(MathUtils::Remap(15.0f, 10.0f, 20.0f, 0.0f, 100.0f), 50.0f);
    EXPECT_EQ(MathUtils::Remap(30.0f, 10.0f, 20.0f, 0.0f, 100.0f), 200.0f);  // no clamping
}

}  // namespace
