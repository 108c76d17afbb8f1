#include "framework/ui/swipe_zone.h"

#include "engine/core/time.h"
#include "engine/math/vector.h"
#include "framework/core/math_utils.h"

namespace Mosskit {

void SwipeZone::Swipe() { OnZoneSwiped.Invoke(_swipeDirection); }

void SwipeZone::Press() { OnZonePressed.Invoke(); }

SwipeZone::ESwipeDirection SwipeZone::AngleToSwipeDirection(float angle) {
    if (angle < 45.0f || angle >= 315.0f) return ESwipeDirection::Right;
    if (angle >= 45.0f && angle < 135.0f) return ESwipeDirection::Up;
    if (angle >= 135.0f && angle < 225.0f) return ESwipeDirection::Left;
    if (angle >= 225.0f && angle < 315.0f) return ESwipeDirection::Down;
    return ESwipeDirection::None;
}

void SwipeZone::OnPointerDown(engine::PointerEventData& eventData) { _firstTouchPosition = eventData.position; }

void SwipeZone::OnPointerUp(engine::PointerEventData& eventData) {
    const int64_t frame = engine::Time::FrameCount();
    if (_lastPointerUpAt == frame) return;
    _destination = eventData.position;
    _deltaSwipe = _destination - _firstTouchPosition;
    _length = engine::Magnitude(_deltaSwipe);
    // Stamped before the signals, so a listener that throws cannot let a second release through.
    _lastPointerUpAt = frame;
    if (_length > _minimalSwipeLength) {
        // AngleBetween2D is clockwise from the first vector, so from the swipe to +x it is the
        // counter-clockwise angle of the swipe.
        _angle = MathUtils::AngleBetween2D(_deltaSwipe, {1.0f, 0.0f});
        _swipeDirection = AngleToSwipeDirection(_angle);
        Swipe();
    }
    if (_length < _maximumPressLength) Press();
}

}  // namespace Mosskit
