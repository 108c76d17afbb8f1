#include "framework/core/color_extension.h"

#include <fmt/format.h>

namespace Mosskit {

std::string ColorExtension::ToHtmlStringRGB(const engine::Color& color) {
    const engine::Color32 bytes = engine::Color32::FromColor(color);
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

engine::Color ColorExtension::WithAlpha(const engine::Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

}  // namespace Mosskit
