#pragma once

#include <cstdint>

namespace engine {

// Linear RGBA colour, channels nominally in [0, 1] (arithmetic does not clamp).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;  // the engine's warm yellow (1, 235/255, 4/255), not (1, 1, 0)
    static const Color cyan;
    static const Color magenta;
    static const Color gray;  // (0.5, 0.5, 0.5)
    static const Color grey;
    static const Color clear;  // transparent black
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// Equal within a squared distance of 1e-10 over the four channels, as the engine compared colours.
bool operator==(const Color& lhs, const Color& rhs);
Color operator+(const Color& lhs, const Color& rhs);
Color operator-(const Color& lhs, const Color& rhs);
Color operator*(const Color& lhs, const Color& rhs);  // channel by channel
Color operator*(const Color& color, float scale);
Color operator*(float scale, const Color& color);
Color operator/(const Color& color, float divisor);

Color Lerp(const Color& a, const Color& b, float t);  // t clamped into [0, 1]
Color LerpUnclamped(const Color& a, const Color& b, float t);
// Perceived brightness: 0.299 r + 0.587 g + 0.114 b.
float Grayscale(const Color& color);

// Hexcone model, h, s and v in [0, 1]; alpha is ignored.
void RGBToHSV(const Color& color, float& h, float& s, float& v);
// Opaque colour from h, s, v in [0, 1] (h wraps round). With hdr false the channels are clamped into
// [0, 1]; with hdr true a value above 1 gives channels above 1.
Color HSVToRGB(float h, float s, float v, bool hdr = true);

// Eight bits per channel.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    // Each channel clamped into [0, 1], times 255, rounded half to even (0.5 * 255 -> 128); NaN gives 0.
    static Color32 FromColor(const Color& color);
    // Each channel / 255.
    Color ToColor() const;

    friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace engine
