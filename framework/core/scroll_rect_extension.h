#pragma once

#include "engine/math/vector.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Mosskit {

// Centres a scroll view on a point of its content or on an item in it, at once (no animation).
// The viewport is the content's parent rectangle. An axis that does not scroll, or whose content
// fits the viewport, keeps its current position; a scroll view without content, or whose content
// has no parent rectangle, keeps both (and logs an error).
class ScrollRectExtension final {
public:
    // The normalised position that puts `focusPoint` (content units, from the content's lower-left
    // corner) at the viewport's centre, each axis clamped into [0, 1].
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                          engine::Vector2 focusPoint);
    // The same for the centre of the item's rectangle.
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                          const engine::RectTransform& item);
    static void FocusAtPoint(engine::ScrollRect& scrollView, engine::Vector2 focusPoint);
    static void FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item);
};

}  // namespace Mosskit
