#pragma once

#include "engine/math/vector.h"

#include <optional>

namespace corvane_app {

// The screen position of the centre of the widget at `path` (a UI driver path such as
// "MainMenu/AimButton"), when a press there would reach it.
std::optional<engine::Vector2> PressableAt(const char* path);
// Whether the object at `path` is on screen, pressable or not.
bool ShownAt(const char* path);

// The one finger the autopilot plays with: it goes down at a point, may move, and is lifted where it
// is. A tap is a press on a widget that is lifted in the next frame, when the widget takes the click.
class Finger {
public:
    bool IsDown() const { return _down; }
    // Down for a tap that is still to be lifted.
    bool IsTapping() const { return _down && _tapping; }
    engine::Vector2 PressPosition() const { return _pressPosition; }
    engine::Vector2 Position() const { return _position; }

    // Puts the finger down at `position`, lifting it first when it is down elsewhere.
    void Press(engine::Vector2 position);
    void MoveTo(engine::Vector2 position);
    void Lift();
    // Presses the widget at `path` for a tap when a press would reach it; false when it would not.
    bool TapAt(const char* path);

private:
    bool _down = false;
    bool _tapping = false;
    engine::Vector2 _pressPosition{0.0f};
    engine::Vector2 _position{0.0f};
};

}  // namespace corvane_app
