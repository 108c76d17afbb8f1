#pragma once

#include "engine/ui/graphic.h"

#include <cstdint>
#include <string>

namespace engine {

enum class TextAlignment : int32_t {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

// A line or block of rich text. The text is kept exactly as given, tags such as "<color=#FF0000>"
// included; nothing is laid out or measured headless.
class Label final : public Graphic {
public:
    std::string text;
    float fontSize = 36.0f;  // points
    TextAlignment alignment = TextAlignment::TopLeft;
};

}  // namespace engine
