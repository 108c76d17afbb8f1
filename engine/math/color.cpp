/*
 * Colour arithmetic, blending and conversion between float RGBA, HSV and 8-bit channels. The
 * operators and LerpUnclamped leave results unclamped, so values can pass outside [0, 1]; ToByte
 * clamps on the way to Color32, and HSVToRGB does so only when hdr is false. RGBToHSV and HSVToRGB
 * both split the hue circle into six parts, starting at red.
 */
#include "engine/math/color.h"

#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Clamping before the cast keeps the rounded number within 0 to 255, so it cannot wrap in the
// byte.
uint8_t ToByte(float channel) {
    if (std::isnan(channel)) return 0;
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}
}  // namespace

// A single channel may differ by just under 0.00001. Such equality is not transitive, and a colour
// with a NaN channel equals nothing, itself included.
bool operator==(const Color& lhs, const Color& rhs) {
    const float dr = lhs.r - rhs.r, dg = lhs.g - rhs.g, db = lhs.b - rhs.b, da = lhs.a - rhs.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

Color operator+(const Color& lhs, const Color& rhs) {
    return {lhs.r + rhs.r, lhs.g + rhs.g, lhs.b + rhs.b, lhs.a + rhs.a};
}

Color operator-(const Color& lhs, const Color& rhs) {
    return {lhs.r - rhs.r, lhs.g - rhs.g, lhs.b - rhs.b, lhs.a - rhs.a};
}

Color operator*(const Color& lhs, const Color& rhs) {
    return {lhs.r * rhs.r, lhs.g * rhs.g, lhs.b * rhs.b, lhs.a * rhs.a};
}

Color operator*(const Color& color, float scale) {
    return {color.r * scale, color.g * scale, color.b * scale, color.a * scale};
}

Color operator*(float scale, const Color& color) { return color * scale; }

Color operator/(const Color& color, float divisor) {
    return {color.r / divisor, color.g / divisor, color.b / divisor, color.a / divisor};
}

Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Color LerpUnclamped(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Grayscale(const Color& color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }

void RGBToHSV(const Color& color, float& h, float& s, float& v) {
    // The largest channel picks the hue sector (red at 0, green at 2/6, blue at 4/6); the other two,
    // in hue order, say how far round from it.
    struct Sector {
        float offset, dominant, next, previous;
    };
    // Red is the default and wins ties, as the tests below are strict: yellow (1, 1, 0) stays here
    // and gets hue (1 - 0) / 1 / 6 = 1/6.
    Sector sector{0.0f, color.r, color.g, color.b};
    if (color.b > color.g && color.b > color.r) {
        sector = {4.0f, color.b, color.r, color.g};
    } else if (color.g > color.r) {
        sector = {2.0f, color.g, color.b, color.r};
    }
    v = sector.dominant;
    // Black has no hue or saturation, and returning here avoids dividing by a zero dominant
    // channel below.
    if (sector.dominant == 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    const float delta = sector.dominant - std::min(sector.next, sector.previous);
    // A grey has three equal channels, so the hue comes out as 0 without a division by the zero
    // delta.
    if (delta == 0.0f) {
        s = 0.0f;
        h = sector.offset + (sector.next - sector.previous);
    } else {
        s = delta / sector.dominant;
        h = sector.offset + (sector.next - sector.previous) / delta;
    }
    h /= 6.0f;
    // Red with more blue than green lands below zero: magenta gives -1/6, which wraps to 5/6.
    if (h < 0.0f) h += 1.0f;
}

Color HSVToRGB(float h, float s, float v, bool hdr) {
    Color result{v, v, v, 1.0f};
    // With no saturation or no value the hue does not matter, and the grey set above stands.
    if (s != 0.0f && v != 0.0f) {
        // A hue of 1.25 wraps to 0.25 and scales to 1.5: sextant 1 with f = 0.5. At s = v = 1,
        // falling is 0.5 and the result is (0.5, 1, 0).
        const float scaled = Mathf::Repeat(h, 1.0f) * 6.0f;
        const int sextant = Mathf::FloorToInt(scaled);
        const float f = scaled - static_cast<float>(sextant);
        const float low = v * (1.0f - s);
        const float falling = v * (1.0f - s * f);
        const float rising = v * (1.0f - s * (1.0f - f));
        // Sextant 6 is h == 1 exactly, the same hue as 0.
        switch (sextant) {
            case 0:
            case 6:
                result = {v, rising, low, 1.0f};
                break;
            case 1:
                result = {falling, v, low, 1.0f};
                break;
            case 2:
                result = {low, v, rising, 1.0f};
                break;
            case 3:
                result = {low, falling, v, 1.0f};
                break;
            case 4:
                result = {rising, low, v, 1.0f};
                break;
            // Sextant 5, from magenta back to red: red stays full while blue falls.
            default:
                result = {v, low, falling, 1.0f};
                break;
        }
    }
    // A v of 2 at full saturation and hue 0 gives red 2, cut to 1 here; alpha is already 1.
    if (!hdr) {
        result.r = Mathf::Clamp01(result.r);
        result.g = Mathf::Clamp01(result.g);
        result.b = Mathf::Clamp01(result.b);
    }
    return result;
}

Color32 Color32::FromColor(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// The float divisor keeps the fraction that integer division would lose; FromColor turns the
// result back into the same bytes.
Color Color32::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

}  // namespace engine
