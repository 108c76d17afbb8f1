#pragma once

#include "engine/math/color.h"

#include <string>

namespace Mosskit {

// Conversions of the engine's colour value.
class ColorExtension final {
public:
    ColorExtension() = delete;

    // Six upper-case hexadecimal digits, red, green, blue, two per channel on the 0-255 scale as the
    // engine converts a colour to eight bits (clamped, rounded half to even): "FF8000". No '#'.
    static std::string ToHtmlStringRGB(const engine::Color& color);
    static engine::Color WithAlpha(const engine::Color& color, float alpha);
};

}  // namespace Mosskit
