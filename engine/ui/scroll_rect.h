#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class RectTransform;

// A scroll view: moves its content rectangle inside the viewport, by dragging or by setting the
// normalised position. Position 0 shows the content's left (bottom) edge at the viewport's left
// (bottom) edge, 1 its right (top) edge at the viewport's right (top) edge. The view never
// scrolls past its content, and an axis whose content fits the viewport does not scroll (reads 0).
// No inertia and no elastic overscroll headless.
class ScrollRect final : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;

    // Raised with the new normalised position after a drag step or a setter moved the content.
    Event<Vector2> onValueChanged;

    // The viewport actually used; null when neither it nor the object is a rect.
    RectTransform* ViewRect() const;

    // (0, 0) without content.
    Vector2 NormalizedPosition() const;
    // Each axis clamped into [0, 1] (NaN gives 0); moves the content at once.
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    struct Extent {
        Vector2 min{0.0f};
        Vector2 max{0.0f};
        Vector2 Size() const { return max - min; }
    };
    // The content's and the viewport's rectangles in the viewport's local space.
    bool Measure(Extent& contentExtent, Extent& viewExtent) const;
    float AxisPosition(int axis) const;
    // Moves the content so the axis reads `position`; true when it moved.
    bool SetAxisPosition(int axis, float position);
    // Moves the content by `shift`, given in the viewport's local units.
    void MoveContent(Vector2 shift);

    bool _dragging = false;
    Vector2 _lastPointer{0.0f};  // in the viewport's local space
};

}  // namespace engine
