/*
 * Pins down the sign and direction conventions of the vector extension functions. Rotation is run
 * side by side with the helper's rotation, which turns the opposite way, so swapping one function
 * for the other would mirror results. The angle checks cover both the two-point and the
 * single-vector forms.
 */
#include "framework/core/vector_extension.h"

#include "framework/core/vector_helper.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector2;
using engine::Vector3;
using Mosskit::VectorExtension;

// Float quaternion and trigonometry rounding around unit vectors.
constexpr float kTolerance = 1e-5f;

TEST(VectorExtensionTest, RotateIsClockwiseAndRotateVector2CounterClockwise) {
    struct Case {
        const char* why;
        float angle;
        Vector2 clockwise;
    } cases[] = {
        {"a quarter turn takes +x to -y", 90.0f, {0, -1}},
        {"a negative quarter turn takes +x to +y", -90.0f, {0, 1}},
        {"a half turn", 180.0f, {-1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Vector2 turned = VectorExtension::Rotate(Vector2(1, 0), c.angle);
        EXPECT_NEAR(turned.x, c.clockwise.x, kTolerance);
        EXPECT_NEAR(turned.y, c.clockwise.y, kTolerance);
        // The helper turns the other way: the same angle lands on the mirror image.
        const Vector2 other = Mosskit::VectorHelper::RotateVector2(Vector2(1, 0), c.angle);
        EXPECT_NEAR(other.x, c.clockwise.x, kTolerance);
        EXPECT_NEAR(other.y, -c.clockwise.y, kTolerance);
    }
    // The 3D form turns x and y only: (0, 1) goes clockwise to (1, 0) and z stays 4.
    const Vector3 spun = VectorExtension::Rotate(Vector3(0, 1, 4), 90.0f);
    EXPECT_NEAR(spun.x, 1.0f, kTolerance);
    EXPECT_NEAR(spun.y, 0.0f, kTolerance);
    EXPECT_NEAR(spun.z, 4.0f, kTolerance);
}

TEST(VectorExtensionTest, AnglesAreOfTheDirectionFromV1ToV2) {
    // The angle belongs to v2 - v1: (1, 3) - (1, 1) is (0, 2), which points straight up at 90
    // degrees. Swapping the arguments would give the opposite direction.
    EXPECT_NEAR(VectorExtension::GetAngleInDegree(Vector2(1, 1), Vector2(1, 3)), 90.0f, 1e-4f);
    EXPECT_NEAR(VectorExtension::GetAngleInDegree(Vector2(1, 1), Vector2(-1, 1)), 180.0f, 1e-4f);
    // The z values differ by 18 but play no part; the direction is (0, -1), minus half pi.
    EXPECT_NEAR(VectorExtension::GetAngleInRadian(Vector3(0, 0, 9), Vector3(0, -1, -9)), -1.5707964f, 1e-6f);
    EXPECT_NEAR(VectorExtension::GetAngleInDegree(Vector2(0, -2)), -90.0f, 1e-4f);
    EXPECT_NEAR(VectorExtension::GetAngleInDegree(Vector3(-1, 0, 5)), 180.0f, 1e-4f);
}

}  // namespace
