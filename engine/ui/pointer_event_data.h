#pragma once

#include "engine/core/game_object.h"
#include "engine/math/vector.h"

#include <cstdint>
#include <vector>

namespace engine {

class Graphic;

// One graphic under a screen point, as the EventSystem's hit test reports it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition{};
    int sortingOrder = 0;  // of the graphic's root canvas
    int depth = 0;         // draw index within its root canvas; higher draws on top

    bool IsValid() const { return gameObject.Get() != nullptr; }
};

// What every UI event carries.
struct BaseEventData {
    Ref<GameObject> selectedObject;  // the EventSystem's selection when the event was sent
};

// Pointer buttons as engine::Input numbers them; UI events come from the touch (Left) only.
enum class PointerButton : int32_t { Left, Right, Middle };

// The touch as the UI sees it, from the frame it goes down to the frame it is lifted. Handlers get
// it by reference for the duration of the call only; the Refs read null once an object is gone.
struct PointerEventData : BaseEventData {
    Vector2 position{};       // screen pixels, origin bottom left
    Vector2 delta{};          // movement since the last frame (zero in the frame of the press)
    Vector2 pressPosition{};  // where the touch went down
    PointerButton button = PointerButton::Left;
    int clickCount = 0;      // presses on the same object less than 0.3 s apart in a row
    float clickTime = 0.0f;  // unscaled time of the last press
    bool eligibleForClick = false;
    bool dragging = false;
    Ref<GameObject> pointerEnter;     // the object under the touch (the hit graphic's object)
    Ref<GameObject> pointerPress;     // the object that took the press, null once a drag took over
    Ref<GameObject> rawPointerPress;  // the hit object at the press, whether or not it handled it
    Ref<GameObject> lastPress;        // the object of the previous press
    Ref<GameObject> pointerDrag;      // the object that drags with this touch
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;  // every object that got an enter and no exit yet
};

}  // namespace engine
