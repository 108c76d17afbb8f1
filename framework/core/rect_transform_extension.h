#pragma once

namespace engine {
class RectTransform;
}

namespace Mosskit {

// Sizing and stretching of UI rectangles. Sizes are the rectangle's size relative to its anchors
// (the size delta); `aspect` is height divided by width. Offsets are the engine's: the lower-left
// offset from the lower-left anchor, the upper-right offset from the upper-right anchor.
class RectTransformExtension final {
public:
    // Size (width, width * aspect).
    static void SetSizeByWidth(engine::RectTransform& rectTf, float width, float aspect);
    // Size (height / aspect, height).
    static void SetSizeByHeight(engine::RectTransform& rectTf, float height, float aspect);
    // Inset from the parent's left edge: lower-left offset x = left.
    static void SetLeft(engine::RectTransform& rt, float left);
    // Inset from the parent's right edge: upper-right offset x = -right.
    static void SetRight(engine::RectTransform& rt, float right);
    // Inset from the parent's top edge: upper-right offset y = -top.
    static void SetTop(engine::RectTransform& rt, float top);
    // Inset from the parent's bottom edge: lower-left offset y = bottom.
    static void SetBottom(engine::RectTransform& rt, float bottom);
    // Makes the rectangle fill its parent exactly, whatever its anchors were: local position 0,
    // local scale 1, anchors (0, 0) to (1, 1), both offsets 0, in that order.
    static void StretchFullParent(engine::RectTransform& rt);
};

}  // namespace Mosskit
