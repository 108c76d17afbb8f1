#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class World;

// Why the driver refused an action.
enum class UiRefusal : int32_t {
    None,
    NotFound,              // no object at the path, or a destroyed one
    Inactive,              // not active in the hierarchy
    NotInteractable,       // its selectable, or a canvas group above, refuses input
    NoHandler,             // nothing on it or above it takes a press
    BlockedByCanvasGroup,  // a canvas group above lets raycasts through (the UI input lock)
    OutsideScreen,         // its centre is off the screen
    OutsideViewport,       // its centre is scrolled out of the viewport of a scroll view it is in
    NothingHit,            // no raycast target at its centre (or it has no rectangle)
    Covered,               // the topmost graphic at its centre belongs to something else
    NotDelivered,          // the press or the click did not arrive (a handler moved things away)
    TouchHeld,             // a touch from an earlier PointerDown is still down
};

struct UiActionResult {
    bool ok = false;
    UiRefusal refusal = UiRefusal::None;
    // "click MainMenu/ShopButton: done", "click MainMenu/ShopButton: covered by \"Blocker\"", ...
    std::string text;

    explicit operator bool() const { return ok; }
};

// Drives the UI the way a finger would, for tests, tools and the headless player. Every action
// queues pointer input through engine::Input at the centre of the target's rectangle and steps the
// world itself, one frame of frameSeconds per input event (a click is two frames: down, then up),
// so presses go through the same hit test and events as real ones. Before touching anything it
// checks that a press at the centre would reach the target, and refuses with the reason otherwise
// (no input is sent then); after the touch it checks that the press and the click arrived.
class UiDriver final {
public:
    explicit UiDriver(World& world, float frameSeconds = 1.0f / 60.0f);

    // The object at `path`, a "/"-separated list of names starting below a canvas ("MainMenu/
    // ShopButton"); a name also matches "<name>(Clone)". Drawing canvases are searched topmost
    // first, and among equal names the last active one (drawn on top) is preferred. Null if none.
    GameObject* Find(std::string_view path) const;

    // The checks of a press at the target's centre, without touching.
    UiActionResult CanPress(GameObject* target) const;

    UiActionResult Click(std::string_view path);
    UiActionResult Click(GameObject* target);
    // Presses and holds (one frame); finish with PointerUp, or move with PointerMoveTo.
    UiActionResult PointerDown(std::string_view path);
    UiActionResult PointerDown(GameObject* target);
    // Presses the target, moves to `to` in `frames` even steps (at least 1), and lifts there.
    UiActionResult Drag(GameObject* from, Vector2 to, int frames = 5);

    // Raw touches at screen pixels, one frame each.
    void PointerDownAt(Vector2 position);
    void PointerMoveTo(Vector2 position);
    void PointerUpAt(Vector2 position);
    // Lifts the touch where it is.
    void PointerUp();

    // DumpScreen of the world.
    std::string ScreenDump() const;

private:
    // Presses at the target's centre, and with `click` lifts again; `verb` and `name` start the text.
    UiActionResult Press(GameObject* target, bool click, const std::string& verb, const std::string& name);
    void StepFrame();

    World& _world;
    float _frameSeconds;
};

}  // namespace engine
