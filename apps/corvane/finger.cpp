/*
 * Looks widgets up by path on the current world's screen and turns a finger's presses, moves and
 * lifts into pointer events queued on the engine's input. Finger records whether it is down and
 * where, so a lift goes up at the last position it was moved to. A tap takes two calls: TapAt only
 * presses, and the caller has to call Lift afterwards.
 */
#include "apps/corvane/finger.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_driver.h"

namespace corvane_app {

std::optional<engine::Vector2> PressableAt(const char* path) {
    const engine::UiDriver screen(engine::World::Current());
    engine::GameObject* widget = screen.Find(path);
    if (widget == nullptr || !screen.CanPress(widget)) return std::nullopt;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(widget->transform());
    if (rect == nullptr) return std::nullopt;
    return rect->WorldRect().Center();
}

bool ShownAt(const char* path) {
    const engine::GameObject* object = engine::UiDriver(engine::World::Current()).Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

void Finger::Press(engine::Vector2 position) {
    Lift();  // one finger: a new press lifts it first
    // The press position stays where the finger went down, while MoveTo changes only the current
    // one.
    _pressPosition = position;
    _position = position;
    _down = true;
    _tapping = false;
    engine::Input::QueuePointerDown(position);
}

void Finger::MoveTo(engine::Vector2 position) {
    _position = position;
    engine::Input::QueuePointerMove(position);
}

void Finger::Lift() {
    if (!_down) return;
    engine::Input::QueuePointerUp(_position);
    _down = false;
    _tapping = false;
}

bool Finger::TapAt(const char* path) {
    const std::optional<engine::Vector2> at = PressableAt(path);
    if (!at) return false;
    Press(*at);
    // Set after Press, which clears the flag.
    _tapping = true;
    return true;
}

}  // namespace corvane_app
