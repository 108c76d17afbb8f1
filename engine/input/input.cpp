/*
 * Turns queued key and pointer events into the per-frame state that callers poll. The static queue
 * functions only append to _queue; OnFrameStart later clears the down and up lists and hands each
 * due event to Apply, which updates _held, those lists and _pointer. Buttons are mapped to keys
 * first, so both share the same lists, and an event stays invisible to the queries until an
 * OnFrameStart applies it.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {
constexpr int kButtonCount = 3;

bool IsButton(int button) { return button >= 0 && button < kButtonCount; }

// Relies on Mouse0 to Mouse2 being consecutive: button 2 gives 300 + 2 = 302, Mouse2. The range is
// not checked here, so callers test the button first.
KeyCode ButtonKey(int button) { return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Mouse0) + button); }

// True means the error is logged and the caller must return without queuing.
bool RefuseButton(int button) {
    if (IsButton(button)) return false;
    Log::Error(fmt::format("Input: there is no pointer button {}", button));
    return true;
}

bool RefuseKey(KeyCode key) {
    if (key != KeyCode::None) return false;
    Log::Error("Input: cannot queue the key None");
    return true;
}
}  // namespace

Input::Input(World&) {}

Input& Input::Current() { return World::Current().System<Input>(); }

bool Input::Contains(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The range test has to come first: unchecked, button -203 would map to 300 - 203 = 97 and read
// the key A.
bool Input::GetMouseButtonDown(int button) { return IsButton(button) && GetKeyDown(ButtonKey(button)); }
bool Input::GetMouseButton(int button) { return IsButton(button) && GetKey(ButtonKey(button)); }
bool Input::GetMouseButtonUp(int button) { return IsButton(button) && GetKeyUp(ButtonKey(button)); }

Vector3 Input::MousePosition() {
    const Vector2 pointer = Current()._pointer;
    return Vector3(pointer.x, pointer.y, 0.0f);
}

bool Input::GetKeyDown(KeyCode key) { return Contains(Current()._downThisFrame, key); }
bool Input::GetKey(KeyCode key) { return Contains(Current()._held, key); }
bool Input::GetKeyUp(KeyCode key) { return Contains(Current()._upThisFrame, key); }
bool Input::AnyKeyDown() { return !Current()._downThisFrame.empty(); }
bool Input::AnyKey() { return !Current()._held.empty(); }

int Input::TouchCount() {
    // A lifted touch still counts in the frame it ends, as the touch list of that frame shows it.
    return GetMouseButton(0) || GetMouseButtonUp(0) ? 1 : 0;
}

bool Input::MultiTouchEnabled() { return Current()._multiTouchEnabled; }
void Input::SetMultiTouchEnabled(bool enabled) { Current()._multiTouchEnabled = enabled; }

void Input::QueuePointerDown(Vector2 position, int button) {
    if (RefuseButton(button)) return;
    Current().Queue({EventType::Down, ButtonKey(button), position, true, 0});
}

void Input::QueuePointerMove(Vector2 position) { Current().Queue({EventType::Move, KeyCode::None, position, true, 0}); }

void Input::QueuePointerUp(Vector2 position, int button) {
    if (RefuseButton(button)) return;
    Current().Queue({EventType::Up, ButtonKey(button), position, true, 0});
}

void Input::QueueKeyDown(KeyCode key) {
    if (RefuseKey(key)) return;
    Current().Queue({EventType::Down, key, {}, false, 0});
}

void Input::QueueKeyUp(KeyCode key) {
    if (RefuseKey(key)) return;
    Current().Queue({EventType::Up, key, {}, false, 0});
}

void Input::QueueKeyPress(KeyCode key) {
    if (RefuseKey(key)) return;
    Input& input = Current();
    input.Queue({EventType::Down, key, {}, false, 0});
    // The wait of 1 makes the next OnFrameStart count it down and keep it, and the one after apply
    // it, so the key is seen held for a frame in between.
    input.Queue({EventType::Up, key, {}, false, 1});
}

void Input::Queue(QueuedEvent event) { _queue.push_back(event); }

void Input::OnFrameStart() {
    // Cleared before any event is applied, which limits the flags to one frame; _held is kept,
    // since a key stays down until its up event.
    _downThisFrame.clear();
    _upThisFrame.clear();
    // In queue order, so a down and an up of one frame leave the key as the last one says.
    std::vector<QueuedEvent> later;
    for (QueuedEvent& event : _queue) {
        if (event.framesToWait > 0) {
            --event.framesToWait;
            later.push_back(event);
        } else {
            Apply(event);
        }
    }
    _queue = std::move(later);
}

void Input::Apply(const QueuedEvent& event) {
    // Done before the key is looked at, so a repeated down or an unmatched up still moves the
    // pointer.
    if (event.movesPointer) _pointer = event.position;
    switch (event.type) {
        case EventType::Move:
            break;
        case EventType::Down:
            if (Contains(_held, event.key)) break;  // no repeat downs while held
            _held.push_back(event.key);
            _downThisFrame.push_back(event.key);
            break;
        case EventType::Up:
            // An up without a held key is dropped, so GetKeyUp reports only keys that were down.
            if (!Contains(_held, event.key)) break;
            // The find cannot miss after the check above, and one erase is enough because Down
            // never adds a key twice.
            _held.erase(std::find(_held.begin(), _held.end(), event.key));
            _upThisFrame.push_back(event.key);
            break;
    }
}

}  // namespace engine
