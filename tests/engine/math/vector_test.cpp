/*
 * Checks the vector functions against hand-worked results, with the weight on degenerate input:
 * zero vectors, lengths at a threshold, negative limits and steps past the target. Results that
 * need a square root or trigonometry are mostly compared within a tolerance, the rest exactly.
 */
#include "engine/math/vector.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(VectorTest, CrossFollowsLeftHandedAxes) {
    EXPECT_EQ(Cross(Vectors::up, Vectors::forward), Vectors::right);
    EXPECT_EQ(Cross(Vectors::forward, Vectors::up), Vectors::left);
    EXPECT_EQ(Cross(Vectors::right, Vectors::up), Vectors::forward);
}

TEST(VectorTest, SafeNormalizeGivesZeroAtOrBelowThreshold) {
    struct Case {
        const char* why;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {"zero", {0, 0, 0}, {0, 0, 0}},
        {"exactly the threshold", {1e-5f, 0, 0}, {0, 0, 0}},
        {"just above the threshold", {2e-5f, 0, 0}, {1, 0, 0}},
        {"ordinary", {3, 0, 4}, {0.6f, 0, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Vector3 v = SafeNormalize(c.input);
        EXPECT_NEAR(Distance(v, c.expected), 0.0f, 1e-6f);
        // Dropping y reuses the table for the 2D overload; y is 0 in each row, so the lengths and
        // the expected results carry over.
        const Vector2 flat = SafeNormalize(Vector2(c.input.x, c.input.z));
        EXPECT_NEAR(Distance(flat, Vector2(c.expected.x, c.expected.z)), 0.0f, 1e-6f);
    }
}

TEST(VectorTest, AnglesInDegrees) {
    struct Case {
        const char* why;
        Vector3 from;
        Vector3 to;
        float unsignedAngle;
        float signedAboutUp;
    };
    // The signed angle takes its sign from the turn about up. Opposite vectors have a zero cross
    // product and so no side to turn to; the result must be +180. The "same" row differs in length
    // only, which must not matter.
    const Case cases[] = {
        {"forward to right turns clockwise seen from above", Vectors::forward, Vectors::right, 90, 90},
        {"forward to left", Vectors::forward, Vectors::left, 90, -90},
        {"opposite", Vectors::forward, Vectors::back, 180, 180},
        {"same", {2, 0, 0}, {5, 0, 0}, 0, 0},
        {"zero vector", Vectors::zero, Vectors::right, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(Angle(c.from, c.to), c.unsignedAngle, 1e-4f);
        EXPECT_NEAR(SignedAngle(c.from, c.to, Vectors::up), c.signedAboutUp, 1e-4f);
    }
    // In 2D a counter-clockwise turn is positive.
    EXPECT_NEAR(SignedAngle(Vectors2::right, Vectors2::up), 90.0f, 1e-4f);
    EXPECT_NEAR(SignedAngle(Vectors2::right, Vectors2::down), -90.0f, 1e-4f);
}

TEST(VectorTest, MoveTowardsAndClampMagnitudeStopAtTheLimit) {
    EXPECT_EQ(MoveTowards(Vector3(0, 0, 0), Vector3(0, 0, 10), 4.0f), Vector3(0, 0, 4));
    // Only 2 units remain and the step is 4, so the result is the target itself and not z = 12.
    EXPECT_EQ(MoveTowards(Vector3(0, 0, 8), Vector3(0, 0, 10), 4.0f), Vector3(0, 0, 10));
    EXPECT_EQ(ClampMagnitude(Vector3(0, 6, 8), 5.0f), Vector3(0, 3, 4));
    EXPECT_EQ(ClampMagnitude(Vector3(0, 3, 4), 5.0f), Vector3(0, 3, 4));
    // A negative limit acts as zero instead of flipping the vector.
    EXPECT_EQ(ClampMagnitude(Vector3(0, 3, 4), -1.0f), Vectors::zero);
    EXPECT_EQ(Lerp(Vector3(0), Vector3(10), 2.0f), Vector3(10));
    EXPECT_EQ(LerpUnclamped(Vector3(0), Vector3(10), 2.0f), Vector3(20));
}

TEST(VectorTest, ProjectionsAndReflection) {
    // The normal need not have unit length: dot 8 over squared length 4 gives 2, and 2 times (0,
    // 2, 0) is (0, 4, 0).
    EXPECT_EQ(Project(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(ProjectOnPlane(Vector3(3, 4, 5), Vector3(0, 2, 0)), Vector3(3, 0, 5));
    EXPECT_EQ(Project(Vector3(3, 4, 5), Vectors::zero), Vectors::zero);
    // A zero normal defines no plane, so nothing is removed from the vector.
    EXPECT_EQ(ProjectOnPlane(Vector3(3, 4, 5), Vectors::zero), Vector3(3, 4, 5));
    EXPECT_EQ(Reflect(Vector3(1, -1, 0), Vectors::up), Vector3(1, 1, 0));
}

}  // namespace
}  // namespace engine
