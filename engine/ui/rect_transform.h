#pragma once

#include "engine/core/transform.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

#include <array>

namespace engine {

// The transform of a UI object: a rectangle placed in its parent's rectangle by anchors, a pivot,
// an anchored position and a size delta, in pixels. A rect without a parent is placed in the
// screen (origin at the bottom left, Screen::Width x Screen::Height). A plain Transform between
// rects (the root of a template copy) counts as a copy of its parent's rectangle carried by its
// own position, rotation and scale: at the default pose it fills its parent exactly. Under a root canvas, world space
// is screen space: a UI object's world position is its screen position in pixels.
//
// The layout fields are authoritative. The Transform's local position (x, y) is kept in step with
// them at every change here and at each frame's layout pass (EventSystem, before the pointer
// events); a write to the local or world position through Transform moves the anchored position
// by the same amount, as the engine did. Defaults are the engine's: anchors and pivot at the centre,
// size 100 x 100.
class RectTransform final : public Transform {
public:
    enum class Axis : int32_t { Horizontal, Vertical };

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 anchorMin);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 anchorMax);
    // Normalised point of the rectangle that the anchored position places; changing it keeps the
    // anchored position, so the rectangle moves.
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 pivot);
    // The pivot relative to the anchor reference point, in the parent's units.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // The size minus the size of the anchor rectangle.
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    // Lower-left corner relative to the lower-left anchor; upper-right corner relative to the
    // upper-right anchor. Setting one keeps the other corner in place.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 offsetMin);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 offsetMax);
    // Makes the size along `axis` exactly `size` with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in its own local space: its minimum corner relative to the pivot, and its size.
    engine::Rect Rect() const;
    // Corners of Rect() in world space (screen pixels): bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;
    // The bounding box of the world corners, in screen pixels.
    engine::Rect WorldRect() const;
    // Where the screen point's ray (along +Z) meets the rectangle's plane, in local space; false
    // when the rectangle is seen edge on.
    bool ScreenPointToLocal(Vector2 screenPoint, Vector2& localPoint) const;
    // Rect().Contains of the screen point in local space (half-open, so neighbours do not share an edge).
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    // Writes the local position of this rect and of every rect below it from the layout fields.
    // The setters do this themselves; the layout pass calls it for changes they cannot see (the
    // screen size, a reparenting without worldPositionStays, a plain Transform moved in between).
    void UpdateLayout();

protected:
    void Awake() override;

private:
    // The rectangle `transform` offers the rects below it: a rect's own, the screen for none, and
    // for a plain Transform its parent's.
    static engine::Rect AreaOf(const Transform* transform);
    static void LayoutChildren(GameObject* object, const engine::Rect& area);
    engine::Rect ParentRect() const;
    void Layout(const engine::Rect& parent);
    Vector2 ExternalMove() const;
    void AdoptExternalMove();

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0.0f, 0.0f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    Vector2 _writtenPosition{0.0f, 0.0f};  // the local (x, y) last written by the layout
};

}  // namespace engine
