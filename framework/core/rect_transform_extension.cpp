/*
 * Writes the size or the edge offsets of a UI rectangle. Each edge setter replaces one component
 * of an offset pair and hands the other back as it was read.
 */
#include "framework/core/rect_transform_extension.h"

#include "engine/ui/rect_transform.h"

namespace Mosskit {

void RectTransformExtension::SetSizeByWidth(engine::RectTransform& rectTf, float width, float aspect) {
    rectTf.SetSizeDelta({width, width * aspect});
}

void RectTransformExtension::SetSizeByHeight(engine::RectTransform& rectTf, float height, float aspect) {
    // `aspect` is a divisor and must not be zero; height 100 with aspect 0.5 gives width 200.
    rectTf.SetSizeDelta({height / aspect, height});
}

void RectTransformExtension::SetLeft(engine::RectTransform& rt, float left) {
    rt.SetOffsetMin({left, rt.OffsetMin().y});
}

void RectTransformExtension::SetRight(engine::RectTransform& rt, float right) {
    // Positive x points right, out of the parent, so an inset of 10 is stored as -10.
    rt.SetOffsetMax({-right, rt.OffsetMax().y});
}

void RectTransformExtension::SetTop(engine::RectTransform& rt, float top) { rt.SetOffsetMax({rt.OffsetMax().x, -top}); }

void RectTransformExtension::SetBottom(engine::RectTransform& rt, float bottom) {
    rt.SetOffsetMin({rt.OffsetMin().x, bottom});
}

void RectTransformExtension::StretchFullParent(engine::RectTransform& rt) {
    rt.SetLocalPosition({0.0f, 0.0f, 0.0f});
    rt.SetLocalScale({1.0f, 1.0f, 1.0f});
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({1.0f, 1.0f});
    // With the anchors on the parent's corners, zero offsets leave no gap.
    rt.SetOffsetMin({0.0f, 0.0f});
    rt.SetOffsetMax({0.0f, 0.0f});
}

}  // namespace Mosskit
