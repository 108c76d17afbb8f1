#include "engine/math/quaternion.h"

#include "engine/math/mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Float quaternion arithmetic keeps rotated unit vectors within a few ulps of 1e-7; 1e-5 leaves margin.
constexpr float kTolerance = 1e-5f;

void ExpectVectorNear(const Vector3& actual, const Vector3& expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Two quaternions are the same rotation when they move every axis alike (q and -q included).
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, float tolerance = kTolerance) {
    for (const Vector3& axis : {Vectors::right, Vectors::up, Vectors::forward}) {
        ExpectVectorNear(Rotate(actual, axis), Rotate(expected, axis), tolerance);
    }
}

// Read-back angle equals the expected one modulo 360 and lies in [0, 360).
void ExpectDegrees(float actual, float expected, float tolerance) {
    EXPECT_GE(actual, 0.0f);
    EXPECT_LT(actual, 360.0f);
    EXPECT_NEAR(Mathf::DeltaAngle(expected, actual), 0.0f, tolerance);
}

TEST(QuaternionTest, QuatTakesComponentsInXyzwOrder) {
    const Quaternion q = Quat(1.0f, 2.0f, 3.0f, 4.0f);
    EXPECT_EQ(q.x, 1.0f);
    EXPECT_EQ(q.y, 2.0f);
    EXPECT_EQ(q.z, 3.0f);
    EXPECT_EQ(q.w, 4.0f);
    EXPECT_EQ(QuaternionIdentity(), Quat(0.0f, 0.0f, 0.0f, 1.0f));
}

TEST(QuaternionTest, EulerTurnsAxesTheLeftHandedWay) {
    struct Case {
        const char* why;
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {"yaw +90 turns forward to right", {0, 90, 0}, Vectors::forward, Vectors::right},
        {"yaw -90 turns forward to left", {0, -90, 0}, Vectors::forward, Vectors::left},
        {"pitch +90 tips forward down", {90, 0, 0}, Vectors::forward, Vectors::down},
        {"roll +90 turns right to up", {0, 0, 90}, Vectors::right, Vectors::up},
        // Order Z, X, Y: pitch first tips forward down, and yaw then leaves down alone.
        {"pitch applies before yaw", {90, 90, 0}, Vectors::forward, Vectors::down},
        // Roll first lifts right to up, and yaw then leaves up alone.
        {"roll applies before yaw", {0, 90, 90}, Vectors::right, Vectors::up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ExpectVectorNear(Rotate(Euler(c.euler), c.input), c.expected);
    }
}

TEST(QuaternionTest, EulerIsYawTimesPitchTimesRoll) {
    const Quaternion expected =
        AngleAxis(40.0f, Vectors::up) * AngleAxis(30.0f, Vectors::right) * AngleAxis(50.0f, Vectors::forward);
    ExpectSameRotation(Euler(30.0f, 40.0f, 50.0f), expected);
}

TEST(QuaternionTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        const char* why;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {"identity reads zero", {0, 0, 0}, {0, 0, 0}},
        {"negative pitch reads from 360 down", {-10, 0, 0}, {350, 0, 0}},
        {"negative yaw", {0, -90, 0}, {0, 270, 0}},
        {"negative roll", {0, 0, -45}, {0, 0, 315}},
        {"all three", {10, 20, 30}, {10, 20, 30}},
        {"steep negative pitch with yaw and roll", {-89, 10, 20}, {271, 10, 20}},
        {"yaw past 180", {25, 200, 0}, {25, 200, 0}},
        {"full turn reads zero", {0, 360, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Vector3 angles = EulerAngles(Euler(c.input));
        ExpectDegrees(angles.x, c.expected.x, 1e-3f);
        ExpectDegrees(angles.y, c.expected.y, 1e-3f);
        ExpectDegrees(angles.z, c.expected.z, 1e-3f);
    }
    const Vector3 identity = EulerAngles(QuaternionIdentity());
    EXPECT_FALSE(std::signbit(identity.x) || std::signbit(identity.y) || std::signbit(identity.z));
}

TEST(QuaternionTest, PitchBetween330And345SurvivesRoundTrip) {
    for (float pitch = 330.0f; pitch <= 345.0f; pitch += 0.5f) {
        for (const float yaw : {0.0f, 30.0f, 300.0f}) {
            SCOPED_TRACE(testing::Message() << "pitch " << pitch << " yaw " << yaw);
            const Vector3 angles = EulerAngles(Euler(pitch, yaw, 0.0f));
            EXPECT_NEAR(angles.x, pitch, 1e-3f);
            ExpectDegrees(angles.y, yaw, 1e-3f);
        }
    }
}

TEST(QuaternionTest, EulerAnglesRebuildTheSameRotation) {
    const Vector3 inputs[] = {{-85, 170, -120}, {45, -30, 60}, {0, 0, 179}, {89.99f, 5, 7}, {-89.999f, 50, 70}};
    for (const Vector3& input : inputs) {
        SCOPED_TRACE(testing::Message() << input.x << ", " << input.y << ", " << input.z);
        const Quaternion q = Euler(input);
        ExpectSameRotation(Euler(EulerAngles(q)), q);
    }
}

TEST(QuaternionTest, EulerAnglesAtPolesFoldRollIntoYaw) {
    struct Case {
        const char* why;
        Vector3 input;
        Vector3 expected;
    };
    const Case cases[] = {
        {"pitch +90: yaw - roll", {90, 30, 40}, {90, 350, 0}},
        {"pitch -90: yaw + roll", {-90, 30, 40}, {270, 70, 0}},
        {"pitch +90 without roll", {90, 200, 0}, {90, 200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Vector3 angles = EulerAngles(Euler(c.input));
        ExpectDegrees(angles.x, c.expected.x, 1e-3f);
        ExpectDegrees(angles.y, c.expected.y, 1e-3f);
        ExpectDegrees(angles.z, c.expected.z, 1e-3f);
        ExpectSameRotation(Euler(angles), Euler(c.input));
    }
}

TEST(QuaternionTest, LookRotationMapsForwardAndUp) {
    ExpectSameRotation(LookRotation({1, 0, 0}), Euler(0, 90, 0));
    ExpectSameRotation(LookRotation({0, 0, -5}), Euler(0, 180, 0));
    // Up bends to stay perpendicular to forward.
    const Quaternion tilted = LookRotation({0, 0, 1}, {1, 1, 0});
    ExpectVectorNear(Rotate(tilted, Vectors::forward), Vectors::forward);
    ExpectVectorNear(Rotate(tilted, Vectors::up), SafeNormalize(Vector3(1, 1, 0)));
}

TEST(QuaternionTest, LookRotationDegenerateInputsStayValid) {
    EXPECT_EQ(LookRotation(Vectors::zero), QuaternionIdentity());
    struct Case {
        const char* why;
        Vector3 forward;
        Vector3 up;
    };
    const Case cases[] = {
        {"forward along up", {0, 1, 0}, {0, 1, 0}},
        {"forward against up", {0, -3, 0}, {0, 1, 0}},
        {"zero up", {1, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Quaternion q = LookRotation(c.forward, c.up);
        EXPECT_NEAR(Dot(q, q), 1.0f, kTolerance);
        ExpectVectorNear(Rotate(q, Vectors::forward), SafeNormalize(c.forward));
    }
}

TEST(QuaternionTest, FromToRotationTurnsFromOntoTo) {
    struct Case {
        const char* why;
        Vector3 from;
        Vector3 to;
    };
    const Case cases[] = {
        {"quarter turn", {0, 0, 1}, {1, 0, 0}},        {"lengths do not matter", {0, 0, 3}, {0, 2, 2}},
        {"same direction", {1, 2, 3}, {2, 4, 6}},      {"opposite horizontal", {0, 0, 1}, {0, 0, -1}},
        {"opposite vertical", {0, 1, 0}, {0, -1, 0}},  {"opposite along x", {1, 0, 0}, {-1, 0, 0}},
        {"opposite diagonal", {1, 1, 0}, {-1, -1, 0}}, {"nearly opposite", {0, 0, 1}, {1e-4f, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const Quaternion q = FromToRotation(c.from, c.to);
        EXPECT_NEAR(Dot(q, q), 1.0f, kTolerance);
        ExpectVectorNear(Rotate(q, SafeNormalize(c.from)), SafeNormalize(c.to));
    }
    // Turning a horizontal direction round keeps up up.
    ExpectVectorNear(Rotate(FromToRotation(Vectors::forward, Vectors::back), Vectors::up), Vectors::up);
    EXPECT_EQ(FromToRotation(Vectors::zero, Vectors::up), QuaternionIdentity());
}

TEST(QuaternionTest, RotateTowardsStepsAndStopsAtTarget) {
    const Quaternion target = Euler(0, 90, 0);
    Quaternion current = QuaternionIdentity();
    const float expectedAngles[] = {30, 60, 90, 90};
    for (const float expected : expectedAngles) {
        current = RotateTowards(current, target, 30.0f);
        EXPECT_NEAR(Angle(QuaternionIdentity(), current), expected, 1e-3f);
    }
    EXPECT_EQ(current, target);
    EXPECT_EQ(RotateTowards(target, target, 10.0f), target);
}

TEST(QuaternionTest, InterpolationEndsAndMiddle) {
    const Quaternion a = Euler(0, 0, 0);
    const Quaternion b = Euler(0, 90, 0);
    const Quaternion half = Euler(0, 45, 0);
    using Blend = Quaternion (*)(const Quaternion&, const Quaternion&, float);
    const Blend clamped[] = {&Slerp, &Lerp};
    for (const Blend blend : clamped) {
        ExpectSameRotation(blend(a, b, 0.0f), a);
        ExpectSameRotation(blend(a, b, 1.0f), b);
        ExpectSameRotation(blend(a, b, -1.0f), a);
        ExpectSameRotation(blend(a, b, 2.0f), b);
        ExpectSameRotation(blend(a, b, 0.5f), half);
        // -b is the same rotation: the blend must take the short way, not pass through 180.
        ExpectSameRotation(blend(a, -b, 0.5f), half);
    }
    ExpectSameRotation(SlerpUnclamped(a, b, 2.0f), Euler(0, 180, 0));
}

TEST(QuaternionTest, AngleAxisAndBack) {
    float degrees = 0.0f;
    Vector3 axis;
    ToAngleAxis(AngleAxis(120.0f, {0, 2, 2}), degrees, axis);
    EXPECT_NEAR(degrees, 120.0f, 1e-3f);
    ExpectVectorNear(axis, SafeNormalize(Vector3(0, 1, 1)));
    ToAngleAxis(QuaternionIdentity(), degrees, axis);
    EXPECT_EQ(degrees, 0.0f);
    EXPECT_EQ(AngleAxis(45.0f, Vectors::zero), QuaternionIdentity());
    ExpectSameRotation(Inverse(Euler(10, 20, 30)) * Euler(10, 20, 30), QuaternionIdentity());
}

}  // namespace
}  // namespace engine
