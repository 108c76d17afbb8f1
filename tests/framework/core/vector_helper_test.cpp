/*
 * Exercises the vector helpers on rounding, rotation about a pivot, segment intersection, random
 * vectors and small scalar functions. Results that pass through sine and cosine are compared with
 * a tolerance, the others directly. The random test swaps the process-wide random source for a
 * scripted one and puts it back at the end.
 */
#include "framework/core/vector_helper.h"

#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

using engine::Vector2;
using engine::Vector3;
using Mosskit::VectorHelper;

// Float sine and cosine of a right angle leave about 1e-7 where 0 is meant.
constexpr float kTolerance = 1e-5f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

TEST(VectorHelperTest, RoundVectorRoundsHalfToEven) {
    // Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and -2.5 gives -2. Rounding halves
    // away from zero would give 1, 2 and -3.
    EXPECT_EQ(VectorHelper::RoundVector(Vector3(0.5f, 1.5f, -2.5f)), Vector3(0, 2, -2));
    EXPECT_EQ(VectorHelper::RoundVector(Vector2(2.5f, -1.5f)), Vector2(2, -2));
    EXPECT_EQ(VectorHelper::RoundVector(Vector3(0.49f, 2.51f, -0.5f)), Vector3(0, 3, 0));
}

TEST(VectorHelperTest, RotationsAboutAPivotTurnCounterClockwise) {
    // The float form drops z.
    ExpectNear(VectorHelper::RotatePointAroundPivot(Vector3(1, 0, 5), Vector3(0, 0, 0), 90.0f), {0, 1, 0});
    // The offset from the pivot is (1, 0). Half a turn makes it (-1, 0), and adding the pivot (1,
    // 1) back gives (0, 1).
    ExpectNear(VectorHelper::RotatePointAroundPivot(Vector3(2, 1, 0), Vector3(1, 1, 0), 180.0f), {0, 1, 0});
    // The Euler form keeps the engine's rotation: 90 about y turns forward to right.
    ExpectNear(VectorHelper::RotatePointAroundPivot(Vector3(1, 0, 2), Vector3(1, 0, 1), Vector3(0, 90, 0)), {2, 0, 1});
    ExpectNear(Vector3(VectorHelper::RotateVector2(Vector2(1, 0), 90.0f), 0.0f), {0, 1, 0});
    const Vector2 odd(0.1f, 0.7f);
    EXPECT_EQ(VectorHelper::RotateVector2(odd, 0.0f), odd);
}

TEST(VectorHelperTest, IntersectLineSegments2DCases) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // For the collinear rows, x from 0 to 4 and from 2 to 6 share 2 to 4, whose middle is 3. In
    // the row with segments too short, the lines meet at (1.5, 1.5), beyond the end of both
    // segments.
    struct Case {
        const char* why;
        Vector2 a0, a1, b0, b1;
        bool hits;
        Vector2 at;
    } cases[] = {
        {"crossing diagonals", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        {"collinear overlap gives its middle", {0, 0}, {4, 0}, {2, 0}, {6, 0}, true, {3, 0}},
        {"collinear, second reversed", {0, 0}, {4, 0}, {6, 0}, {2, 0}, true, {3, 0}},
        {"collinear apart", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false, {0, 0}},
        {"parallel lines apart", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {0, 0}},
        {"meeting at an end point", {0, 0}, {1, 0}, {1, 0}, {1, 5}, true, {1, 0}},
        {"crossing lines, segments too short", {0, 0}, {1, 1}, {3, 0}, {2, 1}, false, {0, 0}},
        {"first segment of zero length (NaN comparisons are false)", {1, 0}, {1, 0}, {0, 0}, {2, 0}, false, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // NaN equals nothing, so a miss passes only if the function itself writes (0, 0) to the
        // output.
        Vector2 at(nan, nan);
        EXPECT_EQ(VectorHelper::IntersectLineSegments2D(c.a0, c.a1, c.b0, c.b1, at), c.hits);
        EXPECT_EQ(at, c.at);
    }
}

TEST(VectorHelperTest, RandomVectorsDrawEachComponentInOrder) {
    auto source = std::make_unique<testing_support::ScriptedRandom>();
    // Ownership moves into engine::Random below, so this plain pointer is the way to read the
    // recorded draws. Use it only before ResetSource.
    auto* script = source.get();
    // Each call takes three values. The second, 0.5, comes back unchanged although its range
    // reaches 2, so the script supplies final values and not fractions of the range.
    for (float value : {0.25f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f}) script->QueueFloat(value);
    engine::Random::SetSource(std::move(source));

    EXPECT_EQ(VectorHelper::RandomVector(Vector2(0, 0), Vector2(1, 2)), Vector2(0.25f, 0.5f));
    // All-zero draws give the zero direction instead of dividing by zero.
    EXPECT_EQ(VectorHelper::GetRandomDirVector2(), Vector2(0, 0));

    const auto& draws = script->Draws();
    ASSERT_EQ(draws.size(), 6u);  // three per call: the 2D forms draw z too
    // Draws 0 to 2 belong to RandomVector and 3 to 5 to GetRandomDirVector2. The z draws, 2 and 5,
    // have an upper bound of 0.
    EXPECT_EQ(draws[1].max, 2.0);
    EXPECT_EQ(draws[2].min, 0.0);
    EXPECT_EQ(draws[2].max, 0.0);
    EXPECT_EQ(draws[4].max, 1.0);
    EXPECT_EQ(draws[5].max, 0.0);
    // The source is shared by the whole process, so later tests would otherwise go on drawing from
    // this script.
    engine::Random::ResetSource();
}

TEST(VectorHelperTest, SmallHelpers) {
    EXPECT_EQ(VectorHelper::CrossProduct2D(Vector2(1, 0), Vector2(0, 1)), 1.0f);
    EXPECT_TRUE(VectorHelper::Approximately(1.0f, 1.000005f));
    // The tolerance is 1e-5 and inclusive. The line above differs by about half of it, the line
    // below by ten times as much.
    EXPECT_TRUE(VectorHelper::Approximately(0.0f, 0.00001f));  // the tolerance itself counts
    EXPECT_FALSE(VectorHelper::Approximately(1.0f, 1.0001f));
    int a = 1, b = 2;
    VectorHelper::Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

}  // namespace
