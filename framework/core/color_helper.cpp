#include "framework/core/color_helper.h"

#include "engine/math/mathf.h"
#include "engine/math/random.h"

#include <array>

namespace Mosskit {
namespace {

#define MOSSKIT_LIST_NAMED_COLOR(name, rgb) ColorHelper::name,
constexpr std::array kColors{MOSSKIT_NAMED_COLORS(MOSSKIT_LIST_NAMED_COLOR)};
#undef MOSSKIT_LIST_NAMED_COLOR
static_assert(kColors.size() == ColorHelper::kColorCount);

engine::Color WithBrightnessOffset(const engine::Color& color, float offset) {
    return {color.r + offset, color.g + offset, color.b + offset, color.a};
}

engine::Color BlendColor(const engine::Color& original, const engine::Color& target, ColorHelper::ColoringMode mode) {
    using Mode = ColorHelper::ColoringMode;
    switch (mode) {
        case Mode::Tint: {
            float originalHue = 0.0f, originalSaturation = 0.0f, originalValue = 0.0f;
            float targetHue = 0.0f, targetSaturation = 0.0f, targetValue = 0.0f;
            engine::RGBToHSV(original, originalHue, originalSaturation, originalValue);
            engine::RGBToHSV(target, targetHue, targetSaturation, targetValue);
            engine::Color blend =
                engine::HSVToRGB(targetHue, targetSaturation, originalValue * targetValue, /*hdr*/ true);
            blend.a = original.a * target.a;
            return blend;
        }
        case Mode::Multiply:
            return original * target;
        case Mode::Replace:
            return target;
        case Mode::ReplaceKeepAlpha:
            return {target.r, target.g, target.b, original.a};
        case Mode::Add:
            return original + target;
    }
    return engine::Color::white;
}

}  // namespace

engine::Color ColorHelper::GetColorAt(int index) {
    if (index < 0 || index >= kColorCount) return White;
    return kColors[static_cast<size_t>(index)];
}

bool ColorHelper::TryGetColorAt(int index, engine::Color& color) {
    color = GetColorAt(index);
    return index >= 0 && index < kColorCount;
}

engine::Color ColorHelper::RandomColor() { return GetColorAt(engine::Random::Range(0, kColorCount)); }

engine::Color ColorHelper::GetRandomColor(const engine::Color& /*color*/, const engine::Color& min,
                                          const engine::Color& max) {
    // One statement per channel: the draws must come in r, g, b, a order.
    engine::Color result;
    result.r = engine::Random::Range(min.r, max.r);
    result.g = engine::Random::Range(min.g, max.g);
    result.b = engine::Random::Range(min.b, max.b);
    result.a = engine::Random::Range(min.a, max.a);
    return result;
}

engine::Color ColorHelper::GetLighterColor(const engine::Color& color) {
    return WithBrightnessOffset(color, LIGHT_OFFSET);
}

engine::Color ColorHelper::GetDarkerColor(const engine::Color& color) {
    return WithBrightnessOffset(color, -LIGHT_OFFSET);
}

engine::Color ColorHelper::GetColorWithBrightnessOffset(const engine::Color& color, float offset) {
    return WithBrightnessOffset(color, offset);
}

engine::Color ColorHelper::Colorize(const engine::Color& originalColor, const engine::Color& targetColor,
                                    ColoringMode coloringMode, float lerpAmount) {
    const engine::Color blend = BlendColor(originalColor, targetColor, coloringMode);
    const float t = engine::Mathf::Clamp01(lerpAmount);
    return {originalColor.r + (blend.r - originalColor.r) * t, originalColor.g + (blend.g - originalColor.g) * t,
            originalColor.b + (blend.b - originalColor.b) * t, originalColor.a + (blend.a - originalColor.a) * t};
}

}  // namespace Mosskit
