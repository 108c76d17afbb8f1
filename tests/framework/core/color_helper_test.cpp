#include "framework/core/color_helper.h"

#include "framework/core/color_extension.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Color;
using Mosskit::ColorExtension;
using Mosskit::ColorHelper;
using Mode = Mosskit::ColorHelper::ColoringMode;

void ExpectChannels(const Color& actual, const Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(ColorHelperTest, TableIndexesFollowTheAlphabeticalNames) {
    struct Case {
        int index;
        Color expected;
    };
    const Case cases[] = {
        {0, {240 / 255.0f, 248 / 255.0f, 1.0f, 1.0f}},           // AliceBlue
        {7, {0.0f, 0.0f, 0.0f, 1.0f}},                           // Black
        {23, {184 / 255.0f, 134 / 255.0f, 11 / 255.0f, 1.0f}},   // DarkGoldenrod
        {66, {250 / 255.0f, 250 / 255.0f, 210 / 255.0f, 1.0f}},  // LightGoldenodYellow
        {113, {1.0f, 0.0f, 0.0f, 1.0f}},                         // Red
        {136, {1.0f, 1.0f, 1.0f, 1.0f}},                         // White
        {139, {154 / 255.0f, 205 / 255.0f, 50 / 255.0f, 1.0f}},  // YellowGreen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        ExpectChannels(ColorHelper::GetColorAt(c.index), c.expected);
        Color out;
        EXPECT_TRUE(ColorHelper::TryGetColorAt(c.index, out));
        ExpectChannels(out, c.expected);
    }
    ExpectChannels(ColorHelper::GetColorAt(23), ColorHelper::DarkGoldenrod);
    ExpectChannels(ColorHelper::GetColorAt(51), ColorHelper::Green);  // the web green, (0, 128, 0)
    EXPECT_FLOAT_EQ(ColorHelper::Green.g, 128 / 255.0f);
}

TEST(ColorHelperTest, IndexOutsideTheTableGivesWhite) {
    for (int index : {-1, 140, 1000}) {
        SCOPED_TRACE(index);
        ExpectChannels(ColorHelper::GetColorAt(index), Color::white);
        Color out = Color::clear;
        EXPECT_FALSE(ColorHelper::TryGetColorAt(index, out));
        ExpectChannels(out, Color::white);
    }
}

TEST(ColorHelperTest, RandomColoursDrawFromTheSharedGeneratorInOrder) {
    auto source = std::make_unique<testing_support::ScriptedRandom>();
    auto* script = source.get();
    script->QueueInt(113);
    for (float value : {0.1f, 0.2f, 0.3f, 0.4f}) script->QueueFloat(value);
    engine::Random::SetSource(std::move(source));

    ExpectChannels(ColorHelper::RandomColor(), ColorHelper::Red);
    ExpectChannels(ColorHelper::GetRandomColor(Color::red, {0, 0.1f, 0.2f, 0.3f}, {1, 0.9f, 0.8f, 0.7f}),
                   {0.1f, 0.2f, 0.3f, 0.4f});

    const auto& draws = script->Draws();
    ASSERT_EQ(draws.size(), 5u);
    EXPECT_EQ(draws[0].kind, testing_support::ScriptedRandom::DrawKind::Int);
    EXPECT_EQ(draws[0].min, 0.0);
    EXPECT_EQ(draws[0].max, 140.0);
    const float mins[] = {0, 0.1f, 0.2f, 0.3f};
    const float maxes[] = {1, 0.9f, 0.8f, 0.7f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(draws[i + 1].kind, testing_support::ScriptedRandom::DrawKind::Float);
        EXPECT_EQ(draws[i + 1].min, mins[i]);
        EXPECT_EQ(draws[i + 1].max, maxes[i]);
    }
    engine::Random::ResetSource();
}

TEST(ColorHelperTest, BrightnessOffsetsAreNotClampedAndKeepAlpha) {
    ExpectChannels(ColorHelper::GetLighterColor(Color::white), {1.0625f, 1.0625f, 1.0625f, 1.0f});
    ExpectChannels(ColorHelper::GetDarkerColor({0, 0.5f, 1, 0.25f}), {-0.0625f, 0.4375f, 0.9375f, 0.25f});
    ExpectChannels(ColorHelper::GetColorWithBrightnessOffset({0.5f, 0.5f, 0.5f, 0.5f}, 0.75f),
                   {1.25f, 1.25f, 1.25f, 0.5f});
}

TEST(ColorHelperTest, ColorizeBlendsByMode) {
    const Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    const Color halfBlue{0.0f, 0.0f, 1.0f, 0.5f};
    const Color halfGrey{0.5f, 0.5f, 0.5f, 0.5f};
    struct Case {
        const char* why;
        Color original;
        Color target;
        Mode mode;
        float lerpAmount;
        Color expected;
    };
    const Case cases[] = {
        {"tint keeps the target's hue with the product of the values",
         grey,
         Color::red,
         Mode::Tint,
         1,
         {0.5f, 0, 0, 1}},
        {"tint multiplies the alphas", {1, 1, 1, 0.5f}, {0, 1, 0, 0.5f}, Mode::Tint, 1, {0, 1, 0, 0.25f}},
        {"tint is not clamped above 1", {2, 2, 2, 1}, {0, 0, 1, 1}, Mode::Tint, 1, {0, 0, 2, 1}},
        {"multiply works on all four channels", grey, halfBlue, Mode::Multiply, 1, {0, 0, 0.5f, 0.5f}},
        {"replace takes the target's alpha too", grey, halfBlue, Mode::Replace, 1, halfBlue},
        {"replace keeping alpha", grey, halfBlue, Mode::ReplaceKeepAlpha, 1, {0, 0, 1, 1}},
        {"add is not clamped", halfGrey, halfGrey, Mode::Add, 1, {1, 1, 1, 1}},
        {"add of two half-transparent colours is opaque", halfBlue, halfGrey, Mode::Add, 1, {0.5f, 0.5f, 1.5f, 1}},
        {"half way", grey, halfBlue, Mode::Replace, 0.5f, {0.25f, 0.25f, 0.75f, 0.75f}},
        {"an amount above 1 counts as 1", grey, halfBlue, Mode::Replace, 2, halfBlue},
        {"an amount below 0 keeps the original", grey, halfBlue, Mode::Replace, -1, grey},
        {"a mode outside the enumeration blends to white", halfBlue, grey, static_cast<Mode>(5), 1, Color::white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ExpectChannels(ColorHelper::Colorize(c.original, c.target, c.mode, c.lerpAmount), c.expected);
    }
    ExpectChannels(ColorHelper::Colorize(grey, halfBlue, Mode::Multiply), {0, 0, 0.5f, 0.5f});
}

TEST(ColorExtensionTest, HtmlStringIsSixUpperCaseDigitsAsTheEngineRounds) {
    EXPECT_EQ(ColorExtension::ToHtmlStringRGB(ColorHelper::DarkGoldenrod), "B8860B");
    // 0.5 * 255 = 127.5 rounds half to even, to 128; channels are clamped; alpha plays no part.
    EXPECT_EQ(ColorExtension::ToHtmlStringRGB({0.5f, 1.5f, -1.0f, 0.0f}), "80FF00");
    ExpectChannels(ColorExtension::WithAlpha(ColorHelper::Red, 0.25f), {1, 0, 0, 0.25f});
}

}  // namespace
