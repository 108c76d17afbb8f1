/*
 * Everything here derives from one length per axis: the content's size minus the viewport's, both
 * measured as axis-aligned boxes in the viewport's local space. Reading a position divides by that
 * hidden length. The setters and the drag handlers turn a wanted place into a shift and pass it to
 * MoveContent, which converts units and changes the anchored position. Listeners are told only
 * after the content has moved.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/component_cast.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Shifts below this (viewport units) leave the content where it is, so re-setting the current
// position does not nudge it by rounding.
constexpr float kMinimumShift = 0.01f;

// NaN is caught first because its comparisons are all false, so std::clamp would pass it through
// into the content's position.
float Clamp01OrZero(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }
}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* view = viewport.Get()) return view;
    return ComponentCast<RectTransform>(transform());
}

bool ScrollRect::Measure(Extent& contentExtent, Extent& viewExtent) const {
    RectTransform* contentRect = content.Get();
    RectTransform* view = ViewRect();
    if (contentRect == nullptr || view == nullptr) return false;
    auto corners = contentRect->WorldCorners();
    for (size_t i = 0; i < corners.size(); ++i) {
        Vector3 local = view->InverseTransformPoint(corners[i]);
        Vector2 point(local.x, local.y);
        // The first corner seeds both bounds. Starting from the zero defaults would stretch the
        // box to the viewport's origin even when the content lies away from it. Using all the
        // corners also covers rotated content.
        contentExtent.min = i == 0 ? point : glm::min(contentExtent.min, point);
        contentExtent.max = i == 0 ? point : glm::max(contentExtent.max, point);
    }
    engine::Rect rect = view->Rect();
    viewExtent.min = {rect.XMin(), rect.YMin()};
    viewExtent.max = {rect.XMax(), rect.YMax()};
    return true;
}

float ScrollRect::AxisPosition(int axis) const {
    Extent contentExtent, viewExtent;
    if (!Measure(contentExtent, viewExtent)) return 0.0f;
    float hidden = contentExtent.Size()[axis] - viewExtent.Size()[axis];
    if (hidden <= 0.0f) return 0.0f;
    // With a viewport from 0 to 100 and content from -50 to 250, hidden is 200 and the position is
    // (0 + 50) / 200 = 0.25.
    return (viewExtent.min[axis] - contentExtent.min[axis]) / hidden;
}

Vector2 ScrollRect::NormalizedPosition() const { return {AxisPosition(0), AxisPosition(1)}; }

bool ScrollRect::SetAxisPosition(int axis, float position) {
    Extent contentExtent, viewExtent;
    if (!Measure(contentExtent, viewExtent)) return false;
    float hidden = contentExtent.Size()[axis] - viewExtent.Size()[axis];
    if (hidden <= 0.0f) return false;
    // This inverts AxisPosition: for position 0.25, hidden 200 and a viewport minimum of 0, the
    // content's minimum belongs at -50.
    float wantedMin = viewExtent.min[axis] - Clamp01OrZero(position) * hidden;
    float shift = wantedMin - contentExtent.min[axis];
    if (std::fabs(shift) <= kMinimumShift) return false;
    Vector2 move(0.0f);
    move[axis] = shift;
    MoveContent(move);
    return true;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    bool movedX = SetAxisPosition(0, position.x);
    // Both calls finish before the test below; calling them inside the || would skip the vertical
    // axis whenever the horizontal one moved. A change on both axes raises a single event.
    bool movedY = SetAxisPosition(1, position.y);
    if (movedX || movedY) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    if (SetAxisPosition(0, position)) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    if (SetAxisPosition(1, position)) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::MoveContent(Vector2 shift) {
    RectTransform* contentRect = content.Get();
    RectTransform* view = ViewRect();
    // The shift is in the viewport's units; the anchored position is in the content parent's.
    Vector3 world = view->TransformVector({shift.x, shift.y, 0.0f});
    Transform* parent = contentRect->Parent();
    // Vectors are transformed rather than points, so only rotation and scale count, not where the
    // viewport or parent stands. Without a parent the world shift is used directly.
    Vector3 local = parent != nullptr ? parent->InverseTransformVector(world) : world;
    contentRect->SetAnchoredPosition(contentRect->AnchoredPosition() + Vector2(local.x, local.y));
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    // From the press point, so the content follows the finger exactly, threshold distance included.
    _dragging = eventData.button == PointerButton::Left && view != nullptr &&
                view->ScreenPointToLocal(eventData.pressPosition, _lastPointer);
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = ViewRect();
    Vector2 pointer;
    if (!_dragging || eventData.button != PointerButton::Left || view == nullptr ||
        !view->ScreenPointToLocal(eventData.position, pointer))
        return;
    Vector2 shift = pointer - _lastPointer;
    // Stored before any clamping, so finger travel beyond a limit is not saved up: when the finger
    // turns back, the content follows at once.
    _lastPointer = pointer;
    Extent contentExtent, viewExtent;
    if (!Measure(contentExtent, viewExtent)) return;
    const bool scrolls[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = contentExtent.Size()[axis] - viewExtent.Size()[axis];
        if (!scrolls[axis] || hidden <= 0.0f) {
            shift[axis] = 0.0f;
            continue;
        }
        // Keep the content's near edge between the viewport's edges' limits: positions 0 and 1.
        float low = viewExtent.min[axis] - hidden;
        float high = viewExtent.min[axis];
        // With the viewport's minimum at 0, hidden 200 and the content's minimum at -50, the
        // limits are -200 and 0. A shift of 80 would reach 30, is clamped to 0, and so becomes 50.
        float newMin = std::clamp(contentExtent.min[axis] + shift[axis], low, high);
        shift[axis] = newMin - contentExtent.min[axis];
    }
    if (shift == Vector2(0.0f)) return;
    MoveContent(shift);
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) _dragging = false;
}

}  // namespace engine
