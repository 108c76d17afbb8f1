/*
 * Runs the layout pass, then turns the state of mouse button 0 into pointer events. While a touch
 * is held, the root canvases are sorted, their trees are searched for graphics under the pointer,
 * and the topmost hit drives the press, release, hover and drag steps. One PointerEventData is
 * reused throughout, so the press target, drag target and hovered objects carry over from frame to
 * frame. They are held as Ref because objects can be destroyed in between.
 */
#include "engine/ui/event_system.h"

#include "engine/core/component_cast.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/viewport_clip.h"

#include <algorithm>

namespace engine {
namespace {
constexpr float kMultiClickSeconds = 0.3f;  // presses closer than this count up clickCount

// Position in the hierarchy as a sortable key: scene, then sibling indices from the root down.
std::vector<size_t> HierarchyKey(const GameObject* object, const std::vector<Scene*>& scenes) {
    std::vector<size_t> key;
    for (const GameObject* current = object; current != nullptr; current = current->Parent())
        key.push_back(static_cast<size_t>(current->transform()->GetSiblingIndex()));
    auto scene = std::find(scenes.begin(), scenes.end(), object->scene());
    // An object whose scene is not in the list gets index scenes.size() and sorts last.
    key.push_back(static_cast<size_t>(scene - scenes.begin()));
    // The climb went from leaf to root, so reversing puts the scene first. Lexicographic
    // comparison then gives hierarchy order: {0, 2} comes before {0, 2, 1}, which comes before {0,
    // 3}.
    std::reverse(key.begin(), key.end());
    return key;
}

// State for the walk of one root canvas. depth runs on across nested canvases, while hits belongs
// to the caller and is shared by all roots.
struct HitWalk {
    Vector2 point;
    int sortingOrder = 0;
    int depth = 0;
    std::vector<RaycastResult>* hits = nullptr;
};

// Handles an object before its children, and siblings in order, so hits are appended bottom to
// top. raycastable carries the verdict of the nearest canvas and is passed by value, so a nested
// canvas changes it for its own subtree and not for its siblings.
void WalkHits(GameObject* object, bool raycastable, HitWalk& walk) {
    if (!object->ActiveInHierarchy()) return;
    if (auto* canvas = object->GetComponent<Canvas>()) {
        if (!canvas->Enabled()) return;
        auto* raycaster = object->GetComponent<GraphicRaycaster>();
        // Replaces the inherited value: a nested canvas without an enabled raycaster blocks hits
        // beneath it even when the root has one.
        raycastable = raycaster != nullptr && raycaster->Enabled();
    }
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        auto* graphic = ComponentCast<Graphic>(object->ComponentAt(i));
        if (graphic == nullptr || !graphic->IsActiveAndEnabled()) continue;
        // Counted before the hit tests, so depth is a draw position: if the first of three
        // graphics misses, the others still get 1 and 2.
        int depth = walk.depth++;
        if (!raycastable || !graphic->raycastTarget) continue;
        RectTransform* rect = graphic->Rect();
        if (rect == nullptr || !rect->ContainsScreenPoint(walk.point)) continue;
        if (!ViewportClip::Of(object).Contains(walk.point)) continue;
        if (!CanvasGroup::EffectiveBlocksRaycasts(object)) continue;
        walk.hits->push_back({Ref<GameObject>(object), Ref<Graphic>(graphic), walk.point, walk.sortingOrder, depth});
    }
    for (size_t i = 0; i < object->ChildCount(); ++i) WalkHits(object->ChildAt(i), raycastable, walk);
}

void CollectCanvases(GameObject* object, std::vector<Canvas*>& canvases) {
    if (!object->ActiveInHierarchy()) return;
    if (auto* canvas = object->GetComponent<Canvas>()) {
        if (!canvas->Enabled()) return;
        canvases.push_back(canvas);
    }
    for (size_t i = 0; i < object->ChildCount(); ++i) CollectCanvases(object->ChildAt(i), canvases);
}

// Climbs from a, so the first object also found above b is the deepest shared one. The result is
// null if either is null or they have no common ancestor.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x != nullptr; x = x->Parent())
        for (GameObject* y = b; y != nullptr; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}
}  // namespace

EventSystem::EventSystem(World&) {}

EventSystem& EventSystem::Current() { return World::Current().System<EventSystem>(); }

void EventSystem::SetPixelDragThreshold(int pixels) { _pixelDragThreshold = std::max(0, pixels); }

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (_selecting) {
        Log::Error("EventSystem: cannot change the selection while a selection change is being sent");
        return;
    }
    Ref<GameObject> next(selected);
    if (_selected.Get() == next.Get()) return;
    // Covers both sends, so a handler that tries to change the selection is refused instead of
    // nesting a second change.
    _selecting = true;
    BaseEventData data;
    data.selectedObject = _selected;
    Ref<GameObject> previous = _selected;
    ExecuteEvents::Execute(previous.Get(), data, &IDeselectHandler::OnDeselect);
    // Deselect handlers still see the old object as the current selection; select handlers see the
    // new one.
    _selected = next;
    data.selectedObject = next;
    ExecuteEvents::Execute(next.Get(), data, &ISelectHandler::OnSelect);
    _selecting = false;
}

bool EventSystem::IsPointerOverGameObject() const { return _touching && _pointer.pointerEnter.Get() != nullptr; }

std::vector<Canvas*> EventSystem::RootCanvasesInDrawOrder() const {
    std::vector<Canvas*> roots;
    for (const auto& ref : _canvases) {
        Canvas* canvas = ref.Get();
        if (canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
    }
    std::vector<Scene*> scenes = World::Current().Scenes().AllScenes();
    std::vector<std::pair<std::vector<size_t>, Canvas*>> keyed;
    // Keys are built once for each canvas, as building one climbs the hierarchy and searches the
    // scenes.
    for (Canvas* canvas : roots) keyed.emplace_back(HierarchyKey(canvas->gameObject(), scenes), canvas);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second->sortingOrder != b.second->sortingOrder) return a.second->sortingOrder < b.second->sortingOrder;
        return a.first < b.first;
    });
    for (size_t i = 0; i < keyed.size(); ++i) roots[i] = keyed[i].second;
    return roots;
}

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> canvases;
    for (Canvas* root : RootCanvasesInDrawOrder()) CollectCanvases(root->gameObject(), canvases);
    return canvases;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    for (Canvas* root : RootCanvasesInDrawOrder()) {
        // depth restarts at 0 here, so depths compare only within one root canvas.
        HitWalk walk{screenPoint, root->sortingOrder, 0, &hits};
        WalkHits(root->gameObject(), false, walk);
    }
    // Collected bottom to top; the topmost comes first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

void EventSystem::UpdateLayout() {
    // Works on a copy, so canvases may register or unregister during the loop without invalidating
    // it.
    std::vector<Ref<Canvas>> canvases = _canvases;
    for (auto& ref : canvases) {
        Canvas* canvas = ref.Get();
        if (canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) canvas->UpdateLayout();
    }
}

void EventSystem::AddCanvas(Canvas* canvas) {
    for (const auto& ref : _canvases)
        if (ref.Get() == canvas) return;
    _canvases.emplace_back(canvas);
}

void EventSystem::RemoveCanvas(Canvas* canvas) {
    // Also sweeps out entries whose canvas no longer exists.
    std::erase_if(_canvases, [canvas](const Ref<Canvas>& ref) { return ref.Get() == nullptr || ref.Get() == canvas; });
}

void EventSystem::OnBeforeUpdate() {
    // Must come first, so that the hit test uses this frame's positions.
    UpdateLayout();
    ProcessTouch();
}

void EventSystem::ProcessTouch() {
    bool pressed = Input::GetMouseButtonDown(0);
    bool released = Input::GetMouseButtonUp(0);
    // A touch that began before anything listened is ignored until it is lifted.
    if (!pressed && !_touching) return;
    Vector3 mouse = Input::MousePosition();
    Vector2 position(mouse.x, mouse.y);
    // A new press has nothing to measure from, as the stored position belongs to the previous
    // touch.
    _pointer.delta = pressed ? Vector2(0.0f) : position - _pointer.position;
    _pointer.position = position;
    std::vector<RaycastResult> hits = RaycastAll(position);
    _pointer.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    _pointer.selectedObject = _selected;
    Ref<GameObject> over = _pointer.pointerCurrentRaycast.gameObject;

    if (pressed) {
        _touching = true;
        Press(over);
    }
    // Not an else branch: a tap that goes down and up within one frame gets both its press and its
    // release.
    if (released) {
        Release(over);
        _touching = false;
        return;
    }
    // On the frame of the press these two normally do nothing, as Press has already entered the
    // object and the delta is zero.
    EnterAndExit(over);
    Drag();
}

void EventSystem::Press(const Ref<GameObject>& over) {
    PointerEventData& data = _pointer;
    data.eligibleForClick = true;
    data.dragging = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    DeselectIfSelectionChanged(over.Get());
    EnterAndExit(over);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(over.Get(), data, &IPointerDownHandler::OnPointerDown);
    // A clickable object without a down handler still takes the press, which lets Release match it
    // and send the click.
    if (pressed == nullptr) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    float now = Time::UnscaledTime();
    // The gap is measured from the previous press, not the first: presses on one object at 1.0,
    // 1.2 and 1.6 s count 1, 2, 1. A press that a drag took over leaves lastPress null, so the
    // next one starts at 1.
    if (pressed != nullptr && pressed == data.lastPress.Get() && now - data.clickTime < kMultiClickSeconds) {
        ++data.clickCount;
    } else {
        data.clickCount = 1;
    }
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    if (pressed != nullptr) {
        ++_pressesDelivered;
        _lastPressId = pressed->InstanceId();
    }
    // Looked up apart from the press target, so an ancestor can take the drag while a child holds
    // the press.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over.Get());
}

void EventSystem::Release(const Ref<GameObject>& over) {
    PointerEventData& data = _pointer;
    Ref<GameObject> press = data.pointerPress;
    ExecuteEvents::Execute(press.Get(), data, &IPointerUpHandler::OnPointerUp);

    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over.Get());
    // Handlers are compared, not hit objects, so lifting over another child of the same button
    // still clicks. A child that takes the press but handles no click keeps the click from its
    // parent.
    if (press.Get() != nullptr && press.Get() == clickHandler && data.eligibleForClick) {
        // Read before the call, because the click handler may destroy the object.
        int64_t id = press->InstanceId();
        if (ExecuteEvents::Execute(press.Get(), data, &IPointerClickHandler::OnPointerClick)) {
            ++_clicksDelivered;
            _lastClickId = id;
        }
    }
    data.eligibleForClick = false;
    data.lastPress = press;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;

    // Sent after up and click, and before pointerDrag is cleared, since that is its target.
    if (data.dragging) ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;

    // The finger leaves the screen: nothing stays under it.
    EnterAndExit(nullptr);
}

void EventSystem::Drag() {
    PointerEventData& data = _pointer;
    if (data.delta == Vector2(0.0f) || data.pointerDrag.Get() == nullptr) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(_pixelDragThreshold);
        // Compares squared lengths: at a threshold of 10, a move of (6, 8) gives 100, which is not
        // below 100, so the drag starts.
        if (SqrMagnitude(data.pressPosition - data.position) < threshold * threshold) return;
        ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
        // Set after the call, so OnBeginDrag handlers still see dragging as false.
        data.dragging = true;
    }
    // The drag takes the touch over: whatever took the press is released and gets no click.
    if (data.pointerPress != data.pointerDrag) {
        ExecuteEvents::Execute(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        // Keeps Release from sending a second up to the same object.
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    ExecuteEvents::Execute(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
}

// Moves the hover to newEnter, leaving alone the objects that contain both ends: going from A/B/C
// to A/B/D exits C and enters D, with nothing sent to A or B.
void EventSystem::EnterAndExit(const Ref<GameObject>& newEnter) {
    PointerEventData& data = _pointer;
    if (newEnter.Get() == nullptr || data.pointerEnter.Get() == nullptr) {
        // Without both ends there is no shared chain, so everything hovered is exited. If
        // pointerEnter is gone but newEnter exists, its whole chain is then entered afresh. Moving
        // the list out keeps handlers from altering it during the loop.
        std::vector<Ref<GameObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        for (auto& object : hovered) ExecuteEvents::Execute(object.Get(), data, &IPointerExitHandler::OnPointerExit);
        if (newEnter.Get() == nullptr) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter.Get()) return;

    // Exit up to, and enter down from, the deepest object both chains share.
    Ref<GameObject> common(CommonRoot(data.pointerEnter.Get(), newEnter.Get()));
    // The chain is collected before anything is sent, since a handler may destroy objects and
    // break the climb. It runs from the deepest object up, so children are told before parents.
    std::vector<Ref<GameObject>> leaving;
    for (GameObject* object = data.pointerEnter.Get(); object != nullptr && object != common.Get();
         object = object->Parent())
        leaving.emplace_back(object);
    for (auto& object : leaving) {
        ExecuteEvents::Execute(object.Get(), data, &IPointerExitHandler::OnPointerExit);
        std::erase_if(data.hovered, [&](const Ref<GameObject>& h) { return h.Get() == nullptr || h == object; });
    }

    // Changed between the two loops, so exit handlers see the old object and enter handlers the
    // new one.
    data.pointerEnter = newEnter;
    std::vector<Ref<GameObject>> entering;
    for (GameObject* object = newEnter.Get(); object != nullptr && object != common.Get(); object = object->Parent())
        entering.emplace_back(object);
    for (auto& object : entering) {
        // An earlier enter handler may have destroyed this object; skipping it keeps it out of
        // hovered.
        if (object.Get() == nullptr) continue;
        ExecuteEvents::Execute(object.Get(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(object);
    }
}

// Only ever clears. A press that resolves to the selected object keeps the selection, and a press
// on anything else drops it without selecting a replacement.
void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(pressed) != _selected.Get()) SetSelectedGameObject(nullptr);
}

}  // namespace engine
