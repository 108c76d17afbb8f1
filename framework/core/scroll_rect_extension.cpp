#include "framework/core/scroll_rect_extension.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/core/logger.h"

#include <algorithm>

namespace Mosskit {
namespace {

using engine::RectTransform;
using engine::Vector2;

// The content and the rectangle it scrolls in, or null after an error.
RectTransform* ContentOf(const engine::ScrollRect& scrollView, RectTransform*& viewport) {
    RectTransform* content = scrollView.content.Get();
    viewport = content != nullptr ? dynamic_cast<RectTransform*>(content->Parent()) : nullptr;
    if (viewport == nullptr) {
        Logger::LogError(content == nullptr ? "The scroll view has no content to focus"
                                            : "The scroll view's content has no parent rectangle to focus in",
                         &scrollView);
        return nullptr;
    }
    return content;
}

}  // namespace

Vector2 ScrollRectExtension::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView, Vector2 focusPoint) {
    Vector2 position = scrollView.NormalizedPosition();
    RectTransform* viewport = nullptr;
    const RectTransform* content = ContentOf(scrollView, viewport);
    if (content == nullptr) return position;
    const Vector2 contentSize = content->Rect().Size();
    const Vector2 viewSize = viewport->Rect().Size();
    const engine::Vector3 scale = content->LocalScale();
    const bool scrolls[2] = {scrollView.horizontal, scrollView.vertical};
    for (int axis = 0; axis < 2; ++axis) {
        const float scaledContent = contentSize[axis] * scale[axis];
        if (!scrolls[axis] || !(viewSize[axis] < scaledContent)) continue;
        const float focused =
            (focusPoint[axis] * scale[axis] - viewSize[axis] * 0.5f) / (scaledContent - viewSize[axis]);
        position[axis] = std::clamp(focused, 0.0f, 1.0f);
    }
    return position;
}

Vector2 ScrollRectExtension::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                            const RectTransform& item) {
    RectTransform* viewport = nullptr;
    const RectTransform* content = ContentOf(scrollView, viewport);
    if (content == nullptr) return scrollView.NormalizedPosition();
    const Vector2 centre = item.Rect().Center();
    const engine::Vector3 world = item.TransformPoint({centre.x, centre.y, 0.0f});
    const engine::Vector3 local = content->InverseTransformPoint(world);
    // Content space is measured from the content's pivot; the point form wants its lower-left corner.
    const Vector2 fromCorner = Vector2(local.x, local.y) + content->Rect().Size() * content->Pivot();
    return CalculateFocusedScrollPosition(scrollView, fromCorner);
}

void ScrollRectExtension::FocusAtPoint(engine::ScrollRect& scrollView, Vector2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void ScrollRectExtension::FocusOnItem(engine::ScrollRect& scrollView, const RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

}  // namespace Mosskit
