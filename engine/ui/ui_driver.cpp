/*
 * Turns requests such as "click this path" into queued pointer input and world steps, and reports
 * whether they took effect. A path is resolved to an object, CanPress tests whether a press at its
 * centre would reach the right handler, and Press then sends the touch and compares the event
 * system's delivery counters from before and after. Click, PointerDown and Drag all go through
 * Press, while the raw pointer methods skip the checks. Each raw step runs one world frame, so
 * handlers may change or destroy objects between steps.
 */
#include "engine/ui/ui_driver.h"

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_dump.h"
#include "engine/ui/selectable.h"
#include "engine/ui/viewport_clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {
// The object a press on `object` goes to: the nearest down handler, else the nearest click
// handler, exactly as the EventSystem picks it.
GameObject* PressReceiver(GameObject* object) {
    if (GameObject* down = ExecuteEvents::GetEventHandler<IPointerDownHandler>(object)) return down;
    return ExecuteEvents::GetEventHandler<IPointerClickHandler>(object);
}

std::string PathOf(const GameObject* object) {
    std::string path = object->Name();
    for (const GameObject* parent = object->Parent(); parent != nullptr; parent = parent->Parent())
        path = parent->Name() + "/" + path;
    return path;
}

bool NameMatches(const std::string& name, std::string_view segment) {
    // The 7 is the length of "(Clone)". Requiring the exact total keeps "Shop" matching
    // "Shop(Clone)", 4 + 7 characters, but not "ShopItem(Clone)".
    return name == segment ||
           (name.size() == segment.size() + 7 && name.starts_with(segment) && name.ends_with("(Clone)"));
}

GameObject* FindBelow(GameObject* object, std::string_view path) {
    // An empty path means every segment has been matched, so this object is the answer. A trailing
    // slash therefore makes no difference.
    if (path.empty()) return object;
    size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    // The last segment needs its own case: npos + 1 wraps to 0, and substr would return the whole
    // path again instead of nothing.
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Active matches first, each group from the last child (drawn on top) back.
    for (bool wantActive : {true, false}) {
        for (size_t i = object->ChildCount(); i > 0; --i) {
            GameObject* child = object->ChildAt(i - 1);
            if (child->ActiveInHierarchy() != wantActive || !NameMatches(child->Name(), segment)) continue;
            // A child that matches by name but lacks the rest of the path does not end the search;
            // a sibling of the same name may still supply it.
            if (GameObject* found = FindBelow(child, rest)) return found;
        }
    }
    return nullptr;
}

UiActionResult Refuse(UiRefusal refusal, std::string text) { return {false, refusal, std::move(text)}; }

Vector2 Centre(GameObject* object) {
    auto* rect = ComponentCast<RectTransform>(object->transform());
    return rect != nullptr ? rect->WorldRect().Center() : Vector2(0.0f);
}
}  // namespace

UiDriver::UiDriver(World& world, float frameSeconds) : _world(world), _frameSeconds(frameSeconds) {}

GameObject* UiDriver::Find(std::string_view path) const {
    // FindBelow returns its starting object for an empty path, which here would be a canvas.
    if (path.empty()) return nullptr;
    std::vector<Canvas*> canvases = _world.System<EventSystem>().CanvasesInDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (GameObject* found = FindBelow((*it)->gameObject(), path)) return found;
    return nullptr;
}

UiActionResult UiDriver::CanPress(GameObject* target) const {
    if (!IsAlive(target)) return Refuse(UiRefusal::NotFound, "not found");
    if (!target->ActiveInHierarchy()) return Refuse(UiRefusal::Inactive, "inactive");
    GameObject* receiver = PressReceiver(target);
    auto* selectable = target->GetComponent<Selectable>();
    // The target's own selectable decides first. The receiver's is consulted for a part without
    // one, such as a label inside a button.
    if (selectable == nullptr && receiver != nullptr) selectable = receiver->GetComponent<Selectable>();
    if (selectable != nullptr && !selectable->IsInteractable())
        return Refuse(UiRefusal::NotInteractable, "not interactable");
    if (receiver == nullptr) return Refuse(UiRefusal::NoHandler, "nothing on it takes a press");
    if (CanvasGroup* blocker = CanvasGroup::RaycastBlocker(target)) {
        return Refuse(UiRefusal::BlockedByCanvasGroup,
                      fmt::format("blocked by canvas group \"{}\"", blocker->gameObject()->Name()));
    }
    if (ComponentCast<RectTransform>(target->transform()) == nullptr)
        return Refuse(UiRefusal::NothingHit, "it has no rectangle to press");
    EventSystem& events = _world.System<EventSystem>();
    // Layout is brought up to date before any rectangle is read, so the centre and the clip areas
    // below reflect current positions.
    events.UpdateLayout();
    Vector2 centre = Centre(target);
    // The far edges are exclusive: on a screen 1920 wide, a centre at x = 1919.5 passes and one at
    // 1920 is refused.
    if (centre.x < 0.0f || centre.y < 0.0f || centre.x >= static_cast<float>(Screen::Width()) ||
        centre.y >= static_cast<float>(Screen::Height())) {
        return Refuse(UiRefusal::OutsideScreen, fmt::format("outside the screen at ({}, {})", centre.x, centre.y));
    }
    if (!ViewportClip::Of(target).Contains(centre)) {
        return Refuse(UiRefusal::OutsideViewport,
                      fmt::format("outside the viewport of its scroll view at ({}, {})", centre.x, centre.y));
    }
    std::vector<RaycastResult> hits = events.RaycastAll(centre);
    if (hits.empty()) return Refuse(UiRefusal::NothingHit, "no raycast target at its centre");
    GameObject* top = hits.front().gameObject.Get();
    // Receivers are compared rather than the objects hit, so a label drawn over its button does
    // not count as covering it: both lead to the same handler.
    if (PressReceiver(top) != receiver)
        return Refuse(UiRefusal::Covered, fmt::format("covered by \"{}\"", top->Name()));
    return {true, UiRefusal::None, "done"};
}

UiActionResult UiDriver::Press(GameObject* target, bool click, const std::string& verb, const std::string& name) {
    // A held touch is tested first, because a second press would disturb it; CanPress is not run
    // in that case.
    UiActionResult check =
        Input::GetMouseButton(0) ? Refuse(UiRefusal::TouchHeld, "the touch is still down") : CanPress(target);
    auto result = [&](UiActionResult r) {
        r.text = fmt::format("{} {}: {}", verb, name, r.text);
        return r;
    };
    if (!check) return result(std::move(check));

    EventSystem& events = _world.System<EventSystem>();
    GameObject* receiver = PressReceiver(target);
    // The id and the click support are taken before any frame runs, since a handler may destroy
    // the receiver during the press and the pointer must not be used afterwards.
    const int64_t receiverId = receiver->InstanceId();
    const bool expectClick = click && ExecuteEvents::CanHandle<IPointerClickHandler>(receiver);
    // The counters show that something new was delivered, and the last id shows to whom. The id
    // alone could be left over from an earlier press on the same object.
    const int64_t presses = events.PressesDelivered();
    const int64_t clicks = events.ClicksDelivered();
    const Vector2 centre = Centre(target);

    PointerDownAt(centre);
    const bool pressed = events.PressesDelivered() > presses && events.LastPressId() == receiverId;
    // A refused press is lifted too: the touch is only left held for a delivered PointerDown.
    if (click || !pressed) PointerUpAt(centre);
    if (!pressed) return result(Refuse(UiRefusal::NotDelivered, "the press was not delivered"));
    // A click is demanded only if the receiver handles clicks; for one that takes only presses,
    // the delivered press is enough.
    if (expectClick && !(events.ClicksDelivered() > clicks && events.LastClickId() == receiverId))
        return result(Refuse(UiRefusal::NotDelivered, "the click was not delivered"));
    return result({true, UiRefusal::None, "done"});
}

UiActionResult UiDriver::Click(std::string_view path) {
    GameObject* target = Find(path);
    return Press(target, true, "click", std::string(path));
}

UiActionResult UiDriver::Click(GameObject* target) {
    // PathOf reads the object's name and parents, so a null or destroyed target gets a placeholder
    // instead.
    return Press(target, true, "click", IsAlive(target) ? PathOf(target) : "(none)");
}

UiActionResult UiDriver::PointerDown(std::string_view path) {
    GameObject* target = Find(path);
    return Press(target, false, "press", std::string(path));
}

UiActionResult UiDriver::PointerDown(GameObject* target) {
    return Press(target, false, "press", IsAlive(target) ? PathOf(target) : "(none)");
}

UiActionResult UiDriver::Drag(GameObject* from, Vector2 to, int frames) {
    // Passing false for the click leaves the touch held for the moves below. The returned result
    // describes this press only, not what the drag achieved.
    UiActionResult pressed = Press(from, false, "drag", IsAlive(from) ? PathOf(from) : "(none)");
    if (!pressed) return pressed;
    const Vector2 start = Centre(from);
    const int steps = std::max(1, frames);
    // With 4 steps from x = 100 to x = 300 the pointer visits 150, 200, 250 and 300. The press and
    // the lift add a frame each, so the whole drag takes 6.
    for (int i = 1; i <= steps; ++i) PointerMoveTo(start + (to - start) * (static_cast<float>(i) / steps));
    PointerUpAt(to);
    return pressed;
}

void UiDriver::PointerDownAt(Vector2 position) {
    Input::QueuePointerDown(position);
    StepFrame();
}

void UiDriver::PointerMoveTo(Vector2 position) {
    Input::QueuePointerMove(position);
    StepFrame();
}

void UiDriver::PointerUpAt(Vector2 position) {
    Input::QueuePointerUp(position);
    StepFrame();
}

void UiDriver::PointerUp() {
    Vector3 position = Input::MousePosition();
    PointerUpAt({position.x, position.y});
}

std::string UiDriver::ScreenDump() const { return DumpScreen(_world); }

void UiDriver::StepFrame() { _world.Step(_frameSeconds); }

}  // namespace engine
