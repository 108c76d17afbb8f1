#pragma once

#include "engine/core/world_system.h"
#include "engine/input/key_code.h"
#include "engine/math/vector.h"

#include <vector>

namespace engine {

class World;

// Keys and the pointer for the current frame, with a static facade over the current world's
// system. Nothing reads a device: tests and the headless player queue events, and the queue is
// applied at the start of the next frame (frame phase 1). A down or up flag lasts exactly the
// frame its event was applied in; a down and an up applied in one frame both show, and leave the
// key released. The pointer is one finger: button 0 is the touch, buttons 1 and 2 are the other
// mouse buttons, and each button is also the key Mouse0 + button. Focus and pause are World's
// (SetApplicationFocus, SetApplicationPause).
class Input final : public WorldSystem {
public:
    explicit Input(World& world);

    // Buttons outside 0..2 read as not pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    // The pointer in screen pixels, origin at the bottom left, z = 0.
    static Vector3 MousePosition();
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // A key or pointer button went down this frame / is held.
    static bool AnyKeyDown();
    static bool AnyKey();
    // 1 while the touch (button 0) is held, and in the frame it is lifted; else 0.
    static int TouchCount();
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // Scripted input, applied at the start of the next frame. A button outside 0..2 or the key
    // None is refused with an error.
    static void QueuePointerDown(Vector2 position, int button = 0);
    static void QueuePointerMove(Vector2 position);
    static void QueuePointerUp(Vector2 position, int button = 0);
    static void QueueKeyDown(KeyCode key);
    static void QueueKeyUp(KeyCode key);
    // Down in the next frame, up in the one after.
    static void QueueKeyPress(KeyCode key);

    void OnFrameStart() override;

private:
    enum class EventType { Move, Down, Up };
    struct QueuedEvent {
        EventType type = EventType::Move;
        KeyCode key = KeyCode::None;
        Vector2 position{};
        bool movesPointer = false;
        int framesToWait = 0;
    };

    static Input& Current();
    static bool Contains(const std::vector<KeyCode>& keys, KeyCode key);
    void Queue(QueuedEvent event);
    void Apply(const QueuedEvent& event);

    std::vector<QueuedEvent> _queue;
    std::vector<KeyCode> _held;
    std::vector<KeyCode> _downThisFrame;
    std::vector<KeyCode> _upThisFrame;
    Vector2 _pointer{0.0f, 0.0f};
    bool _multiTouchEnabled = true;
};

}  // namespace engine
