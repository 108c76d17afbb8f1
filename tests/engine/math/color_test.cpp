#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(ColorTest, HsvRoundTrip) {
    struct Case {
        const char* why;
        Color color;
        float h, s, v;
    };
    const Case cases[] = {
        {"red", {1, 0, 0}, 0.0f, 1.0f, 1.0f},
        {"green", {0, 1, 0}, 1.0f / 3.0f, 1.0f, 1.0f},
        {"blue", {0, 0, 1}, 2.0f / 3.0f, 1.0f, 1.0f},
        {"magenta wraps below red", {1, 0, 1}, 5.0f / 6.0f, 1.0f, 1.0f},
        {"grey has no saturation", {0.5f, 0.5f, 0.5f}, 0.0f, 0.0f, 0.5f},
        {"black", {0, 0, 0}, 0.0f, 0.0f, 0.0f},
        {"muted blue", {0.2f, 0.4f, 0.6f}, 7.0f / 12.0f, 2.0f / 3.0f, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        float h = -1, s = -1, v = -1;
        RGBToHSV(c.color, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-6f);
        EXPECT_NEAR(s, c.s, 1e-6f);
        EXPECT_NEAR(v, c.v, 1e-6f);
        const Color back = HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.color.r, 1e-6f);
        EXPECT_NEAR(back.g, c.color.g, 1e-6f);
        EXPECT_NEAR(back.b, c.color.b, 1e-6f);
        EXPECT_EQ(back.a, 1.0f);
    }
}

TEST(ColorTest, HsvHighDynamicRangeOnlyWhenAsked) {
    EXPECT_EQ(HSVToRGB(0.0f, 0.0f, 2.0f), (Color{2, 2, 2, 1}));
    EXPECT_EQ(HSVToRGB(0.0f, 0.0f, 2.0f, false), Color::white);
    EXPECT_EQ(HSVToRGB(1.0f, 1.0f, 1.0f), Color::red);
}

TEST(ColorTest, Color32RoundsHalfToEvenAndClamps) {
    struct Case {
        float channel;
        uint8_t expected;
    };
    // k.5f / 255 times 255 is exactly k.5 in float, so these hit the tie.
    const Case cases[] = {{0.5f / 255.0f, 0}, {1.5f / 255.0f, 2}, {2.5f / 255.0f, 2}, {0.5f, 128},
                          {-0.2f, 0},         {1.7f, 255},        {NAN, 0},           {1.0f, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(Color32::FromColor({c.channel, 0, 0, 1}).r, c.expected);
    }
    EXPECT_EQ(Color32::FromColor(Color::clear), (Color32{0, 0, 0, 0}));
    EXPECT_EQ((Color32{255, 51, 0, 255}).ToColor(), (Color{1.0f, 0.2f, 0.0f, 1.0f}));
}

TEST(ColorTest, ArithmeticAndBlends) {
    EXPECT_EQ((Color{1, 0, 0}), Color::red);
    EXPECT_EQ(Color::white * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(Color::white - Color::red, (Color{0, 1, 1, 0}));
    EXPECT_EQ(Color::yellow * Color::cyan, (Color{0, 0.921568632f, 0.0156862754f, 1}));
    EXPECT_EQ(Lerp(Color::black, Color::white, 2.0f), Color::white);
    EXPECT_EQ(LerpUnclamped(Color::black, Color::gray, 2.0f), Color::white);
    EXPECT_NEAR(Grayscale(Color::white), 1.0f, 1e-6f);
    EXPECT_FALSE(Color::gray == Color::white);
}

}  // namespace
}  // namespace engine
