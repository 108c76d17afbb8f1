/*
 * Connects a canvas to the world's EventSystem, which runs its layout: enabling registers the
 * canvas and lays it out at once, disabling takes it off the list. Layout first pins a root
 * canvas's rectangle to the current screen size, then derives the rects; a nested canvas keeps its
 * own rectangle values.
 */
#include "engine/ui/canvas.h"

#include "engine/core/component_cast.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool Canvas::IsRootCanvas() const {
    GameObject* parent = gameObject()->Parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

Canvas* Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Goes on climbing after a match, so the last canvas found, the topmost, wins.
    for (GameObject* object = gameObject()->Parent(); object != nullptr; object = object->Parent())
        if (auto* canvas = object->GetComponent<Canvas>()) root = canvas;
    return root;
}

RectTransform* Canvas::Rect() const { return ComponentCast<RectTransform>(transform()); }

void Canvas::UpdateLayout() {
    RectTransform* rect = Rect();
    if (rect == nullptr) return;
    if (IsRootCanvas()) {
        Vector2 screen(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
        // Only writes that change something, so an unchanged screen costs one comparison each.
        if (rect->AnchorMin() != Vector2(0.0f)) rect->SetAnchorMin(Vector2(0.0f));
        if (rect->AnchorMax() != Vector2(0.0f)) rect->SetAnchorMax(Vector2(0.0f));
        if (rect->Pivot() != Vector2(0.5f)) rect->SetPivot(Vector2(0.5f));
        if (rect->SizeDelta() != screen) rect->SetSizeDelta(screen);
        // With the anchors at zero and the pivot in the middle, half the screen size centres the
        // rect: on 1920 x 1080 that is (960, 540).
        if (rect->AnchoredPosition() != screen * 0.5f) rect->SetAnchoredPosition(screen * 0.5f);
        if (rect->LocalScale() != Vector3(ScaleFactor())) rect->SetLocalScale(Vector3(ScaleFactor()));
        if (rect->LocalRotation() != Quaternion(1.0f, 0.0f, 0.0f, 0.0f))
            rect->SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    }
    rect->UpdateLayout();
}

void Canvas::ForceUpdateCanvases() { EventSystem::Current().UpdateLayout(); }

void Canvas::Awake() {
    if (Rect() == nullptr) Log::Error("Canvas: the object has no RectTransform, so nothing on it is laid out", this);
}

void Canvas::OnEnable() {
    EventSystem::Current().AddCanvas(this);
    UpdateLayout();
}

void Canvas::OnDisable() {
    // FindSystem may give null, whereas Current() would create a system just to remove a canvas
    // from it.
    if (auto* events = World::Current().FindSystem<EventSystem>()) events->RemoveCanvas(this);
}

}  // namespace engine
