#pragma once

namespace engine {
class Image;
}

namespace Mosskit {

// Sizing and colour helpers for UI images. The size set is the rectangle's size relative to its
// anchors, in the proportions of the image's registered sprite.
class ImageExtension final {
public:
    // Size (width, width * h / w) for a w x h sprite; nothing without a registered sprite.
    static void SetSizeByWidth(engine::Image& img, float width);
    // Size (height / (h / w), height) for a w x h sprite; nothing without a registered sprite.
    static void SetSizeByHeight(engine::Image& img, float height);
    // Keeps the colour's r, g and b.
    static void SetAlpha(engine::Image& img, float alpha);
};

}  // namespace Mosskit
