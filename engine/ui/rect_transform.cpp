/*
 * Computes rectangles from the anchors, pivot, anchored position and size delta, and writes the
 * resulting x and y to the Transform's local position. Each setter first takes in any move made
 * through Transform, then changes its field and lays out this rect and the rects below it. Such a
 * move shows as a difference between the local position and _writtenPosition, so the two are
 * brought level whenever it is adopted. Size queries climb the parents, while layout passes areas
 * down to the children.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/platform/screen.h"

#include <glm/mat4x4.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {
Vector2 XY(const Vector3& v) { return {v.x, v.y}; }
}  // namespace

// If the layout wrote x = 10 and the local x is now 15, the move is 5; AnchoredPosition() includes
// it even before it is adopted.
Vector2 RectTransform::ExternalMove() const { return XY(LocalPosition()) - _writtenPosition; }

void RectTransform::AdoptExternalMove() {
    _anchoredPosition += ExternalMove();
    // Without this the same move would be added again at the next call.
    _writtenPosition = XY(LocalPosition());
}

void RectTransform::SetAnchorMin(Vector2 anchorMin) {
    AdoptExternalMove();
    _anchorMin = anchorMin;
    UpdateLayout();
}

void RectTransform::SetAnchorMax(Vector2 anchorMax) {
    AdoptExternalMove();
    _anchorMax = anchorMax;
    UpdateLayout();
}

void RectTransform::SetPivot(Vector2 pivot) {
    AdoptExternalMove();
    _pivot = pivot;
    UpdateLayout();
}

Vector2 RectTransform::AnchoredPosition() const { return _anchoredPosition + ExternalMove(); }

void RectTransform::SetAnchoredPosition(Vector2 position) {
    AdoptExternalMove();
    _anchoredPosition = position;
    UpdateLayout();
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    AdoptExternalMove();
    _sizeDelta = sizeDelta;
    UpdateLayout();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - _sizeDelta * _pivot; }

void RectTransform::SetOffsetMin(Vector2 offsetMin) {
    AdoptExternalMove();
    // With pivot 0.5, size 100 and anchored position 0, the lower offset is -50. Setting it to -30
    // gives a shift of 20, size 80 and position 10, so the upper offset stays 10 + 40 = 50.
    Vector2 shift = offsetMin - OffsetMin();
    _sizeDelta -= shift;
    _anchoredPosition += shift * (Vector2(1.0f) - _pivot);
    UpdateLayout();
}

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + _sizeDelta * (Vector2(1.0f) - _pivot); }

void RectTransform::SetOffsetMax(Vector2 offsetMax) {
    AdoptExternalMove();
    Vector2 shift = offsetMax - OffsetMax();
    _sizeDelta += shift;
    // Position and size times pivot grow by the same amount, which leaves the lower corner where
    // it was.
    _anchoredPosition += shift * _pivot;
    UpdateLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    AdoptExternalMove();
    int i = axis == Axis::Horizontal ? 0 : 1;
    // In a parent 800 wide with anchors 0.25 and 0.75 the span is 400, so a size of 500 needs a
    // delta of 100.
    _sizeDelta[i] = size - ParentRect().Size()[i] * (_anchorMax[i] - _anchorMin[i]);
    UpdateLayout();
}

engine::Rect RectTransform::AreaOf(const Transform* transform) {
    if (transform == nullptr) {
        return {0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    }
    if (const auto* rect = ComponentCast<RectTransform>(transform)) return rect->Rect();
    return AreaOf(transform->Parent());
}

engine::Rect RectTransform::ParentRect() const { return AreaOf(Parent()); }

engine::Rect RectTransform::Rect() const {
    Vector2 size = ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
    // Local space has its origin at the pivot: a width of 100 with pivot 0.5 starts at -50.
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    engine::Rect r = Rect();
    glm::mat4 toWorld = LocalToWorldMatrix();
    auto corner = [&](float x, float y) { return Vector3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {corner(r.XMin(), r.YMin()), corner(r.XMin(), r.YMax()), corner(r.XMax(), r.YMax()),
            corner(r.XMax(), r.YMin())};
}

engine::Rect RectTransform::WorldRect() const {
    auto corners = WorldCorners();
    // Starts from a real corner; starting from zero would stretch the box to the screen's origin.
    Vector2 low = XY(corners[0]);
    Vector2 high = low;
    for (const Vector3& corner : corners) {
        low = glm::min(low, XY(corner));
        high = glm::max(high, XY(corner));
    }
    return engine::Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

bool RectTransform::ScreenPointToLocal(Vector2 screenPoint, Vector2& localPoint) const {
    // The overlay's rays run along +Z; intersect one with the rectangle's plane (local z = 0).
    glm::mat4 toLocal = WorldToLocalMatrix();
    // The point has w = 1 and takes the matrix's translation; the direction has w = 0 and does
    // not.
    Vector3 origin(toLocal * glm::vec4(screenPoint.x, screenPoint.y, 0.0f, 1.0f));
    Vector3 direction(toLocal * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    // A ray parallel to the plane has no single meeting point, and the division below would blow
    // up; localPoint is left untouched.
    if (std::fabs(direction.z) < 1e-6f) return false;
    float t = -origin.z / direction.z;
    localPoint = XY(origin + direction * t);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    Vector2 local;
    return ScreenPointToLocal(screenPoint, local) && Rect().Contains(local);
}

void RectTransform::UpdateLayout() { Layout(ParentRect()); }

void RectTransform::Layout(const engine::Rect& parent) {
    AdoptExternalMove();
    // The anchor span as Rect() computes it, so children see exactly the rectangle Rect() reports.
    Vector2 span = parent.Size() * (_anchorMax - _anchorMin);
    // The parent's minimum corner is relative to its own pivot, and so is this sum. With a parent
    // 800 wide, pivot 0.5, both anchors 0.5 and anchored x 10, it is -400 + 400 + 0 + 10 = 10.
    Vector2 position = parent.Position() + parent.Size() * _anchorMin + span * _pivot + _anchoredPosition;
    // Rewriting the same value would only drop the world values kept here and below, so the next
    // frame works them out again for the whole tree; compared by bits, so even a zero's sign stays.
    Vector3 local = LocalPosition();
    if (std::bit_cast<uint32_t>(local.x) != std::bit_cast<uint32_t>(position.x) ||
        std::bit_cast<uint32_t>(local.y) != std::bit_cast<uint32_t>(position.y))
        SetLocalPosition({position.x, position.y, local.z});
    _writtenPosition = position;
    Vector2 size = span + _sizeDelta;
    // Handing the area down spares each child the climb through its parents that Rect() makes.
    LayoutChildren(gameObject(), {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y});
}

void RectTransform::LayoutChildren(GameObject* object, const engine::Rect& area) {
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        GameObject* child = object->ChildAt(i);
        if (auto* rect = ComponentCast<RectTransform>(child->transform())) {
            rect->Layout(area);
        } else {
            // A plain Transform passes the same area on, so rects below it are still reached.
            LayoutChildren(child, area);
        }
    }
}

// A local position set before the first layout counts as a move from zero and is added to the
// anchored position.
void RectTransform::Awake() { UpdateLayout(); }

}  // namespace engine
