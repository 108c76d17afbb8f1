/*
 * Runs the easing function over the eases that EnumValues lists and checks its end points, then
 * spot-checks single curves at chosen times. Results that float holds exactly are compared with
 * ==, the others within a small tolerance. The remaining checks cover curves that leave the range
 * 0 to 1 and the names printed in traces.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(EaseTest, EveryEaseStartsExactlyAtZeroAndEndsExactlyAtOne) {
    for (Ease ease : EnumValues<Ease>()) {
        SCOPED_TRACE(EnumName(ease));
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        // Out-of-range and NaN input clamps to the ends.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f);
        EXPECT_EQ(EvaluateEase(ease, NAN), 0.0f);
    }
    // Guards the loop above, which would pass without testing a curve if the list were empty.
    // Adding or removing an ease means changing this count.
    EXPECT_EQ(EnumValues<Ease>().size(), 31u);
}

TEST(EaseTest, MidpointsFollowTheCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Exact in float: powers of a half.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},     {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InQuad, 0.5f, 0.25f},
        {Ease::InOutQuad, 0.5f, 0.5f},  {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InQuart, 0.5f, 0.0625f},   {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},  {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.ease));
        EXPECT_EQ(EvaluateEase(c.ease, c.t), c.expected);
    }
    // Tolerance: a few float ulps of the trigonometric and root formulas.
    EXPECT_NEAR(EvaluateEase(Ease::OutSine, 0.5f), 0.70710677f, 1e-6f);
    EXPECT_NEAR(EvaluateEase(Ease::OutBounce, 0.5f), 0.765625f, 1e-6f);
    // The quarter circle gives sqrt(1 - 0.5 * 0.5) = sqrt(0.75).
    EXPECT_NEAR(EvaluateEase(Ease::OutCirc, 0.5f), 0.8660254f, 1e-6f);
}

// The clamp applies to t and not to the result, so a caller must accept values below 0 and above 1
// in mid-curve.
TEST(EaseTest, BackAndElasticEasesLeaveTheUnitRange) {
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(EvaluateEase(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(EaseTest, NamesForLogs) {
    EXPECT_EQ(EnumName(Ease::OutQuad), "OutQuad");
    EXPECT_EQ(EnumName(Ease::InOutBounce), "InOutBounce");
}

}  // namespace
}  // namespace engine
