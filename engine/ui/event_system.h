#pragma once

#include "engine/core/object.h"
#include "engine/core/world_system.h"
#include "engine/math/vector.h"
#include "engine/ui/pointer_event_data.h"

#include <cstdint>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class World;

// Turns the touch (pointer button 0 of engine::Input) into UI events, each frame in phase 4
// (OnBeforeUpdate, before the updates): first the layout pass of every canvas, then a hit test at
// the pointer, then, as the touch goes down, moves and is lifted: enter and exit, down, up, click,
// begin drag, drag and end drag, sent through ExecuteEvents to the handler interfaces. The touch
// only exists while it is held: it enters what it goes down on, and exits everything when lifted.
// A drag starts once the touch is PixelDragThreshold() pixels from where it went down; the object
// that took the press then gets its up and loses the click, unless it is the drag target itself.
//
// Hit test: graphics that are active and enabled, have raycastTarget, lie under a canvas with an
// enabled GraphicRaycaster, are not below a canvas group whose effective blocksRaycasts is false,
// and whose rectangle contains the point inside the viewports of the scroll views they are in
// (ViewportClip); topmost first in draw order (root canvases by sortingOrder then hierarchy order,
// then hierarchy order inside, later siblings on top).
class EventSystem final : public WorldSystem {
public:
    explicit EventSystem(World& world);

    // The current world's system, created on first use.
    static EventSystem& Current();

    // Pixels; default 10, negative counts as 0.
    int PixelDragThreshold() const { return _pixelDragThreshold; }
    void SetPixelDragThreshold(int pixels);

    GameObject* CurrentSelectedGameObject() const { return _selected.Get(); }
    // Sends deselect to the old selection and select to the new one. Refused with an error while a
    // selection change is being sent.
    void SetSelectedGameObject(GameObject* selected);

    // True while the touch is held over a UI object.
    bool IsPointerOverGameObject() const;
    // Every graphic under the point, topmost first. Uses the positions of the last layout pass.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The enabled canvases that draw (none disabled above them), in draw order.
    std::vector<Canvas*> CanvasesInDrawOrder() const;

    // What was delivered, for tools that check a press or a click arrived: the counts so far and
    // the instance id of the last receiving object (0 before the first).
    int64_t PressesDelivered() const { return _pressesDelivered; }
    int64_t LastPressId() const { return _lastPressId; }
    int64_t ClicksDelivered() const { return _clicksDelivered; }
    int64_t LastClickId() const { return _lastClickId; }

    // The layout pass: drives root canvases to the screen and re-derives every rect's position.
    void UpdateLayout();
    // Enabled canvases register themselves.
    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);

    void OnBeforeUpdate() override;

private:
    std::vector<Canvas*> RootCanvasesInDrawOrder() const;
    void ProcessTouch();
    void Press(const Ref<GameObject>& over);
    void Release(const Ref<GameObject>& over);
    void Drag();
    void EnterAndExit(const Ref<GameObject>& newEnter);
    void DeselectIfSelectionChanged(GameObject* pressed);

    std::vector<Ref<Canvas>> _canvases;
    PointerEventData _pointer;
    bool _touching = false;
    int _pixelDragThreshold = 10;
    Ref<GameObject> _selected;
    bool _selecting = false;
    int64_t _pressesDelivered = 0;
    int64_t _lastPressId = 0;
    int64_t _clicksDelivered = 0;
    int64_t _lastClickId = 0;
};

}  // namespace engine
