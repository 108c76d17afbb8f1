#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/math/vector.h"
#include "engine/ui/event_handlers.h"

#include <cstdint>

namespace Mosskit {

// Tells a swipe from a press on a UI element (it needs a raycast target on its object). On the
// release, the distance from the press point decides: farther than _minimalSwipeLength is a swipe
// in one of four directions, nearer than _maximumPressLength a press; in between (both ends
// included) neither. Only one release per frame is handled.
class SwipeZone final : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    enum class ESwipeDirection : int32_t { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    float _minimalSwipeLength = 50.0f;  // screen pixels
    float _maximumPressLength = 10.0f;  // screen pixels

    // Editor-wired; raised in the UI phase of the release frame.
    engine::Event<> OnZonePressed;
    engine::Event<ESwipeDirection> OnZoneSwiped;

    // Raises OnZoneSwiped with the last swipe direction.
    void Swipe();
    void Press();
    // Degrees counter-clockwise from +x: [315, 360) and [0, 45) Right, [45, 135) Up, [135, 225)
    // Left, [225, 315) Down; anything else (NaN) None.
    static ESwipeDirection AngleToSwipeDirection(float angle);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    engine::Vector2 _firstTouchPosition{0.0f, 0.0f};
    engine::Vector2 _destination{0.0f, 0.0f};
    engine::Vector2 _deltaSwipe{0.0f, 0.0f};
    float _length = 0.0f;
    float _angle = 0.0f;
    ESwipeDirection _swipeDirection = ESwipeDirection::None;
    // Frame number of the last handled release; a release in frame 0 is therefore ignored too.
    int64_t _lastPointerUpAt = 0;
};

}  // namespace Mosskit

ENGINE_ENUM_NAMES(Mosskit::SwipeZone::ESwipeDirection, None, Up, Down, Left, Right);
