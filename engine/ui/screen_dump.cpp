/*
 * Builds the text of the screen by refreshing the layout and then walking the canvases in draw
 * order, each with its object tree. DumpObject makes an object's line from Parts, which joins what
 * Describe says of the active and enabled behaviours. The recursion stops at a nested canvas,
 * since the loop over canvases gives it a section of its own. Lines are appended to one string
 * handed down the tree.
 */
#include "engine/ui/screen_dump.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/viewport_clip.h"

#include <fmt/format.h>

#include <string_view>
#include <vector>

namespace engine {
namespace {
// + 0.0f turns -0 into 0, so a value never prints as "-0.00".
std::string Fixed(float value) { return fmt::format("{:.2f}", value + 0.0f); }

// Escaping line breaks keeps an object on one line whatever its text holds; bytes outside these
// cases, UTF-8 included, are copied as they are.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += c;
        }
    }
    return out + "\"";
}

// The suffix carries its own leading space, so callers append it directly and an interactable
// control gains nothing.
std::string NotInteractable(const Selectable& selectable) {
    return selectable.IsInteractable() ? "" : " (not interactable)";
}

// An empty result means the component has nothing to show, and Parts skips it.
std::string Describe(const Component* component) {
    if (const auto* label = dynamic_cast<const Label*>(component)) return "Label " + Quoted(label->text);
    if (const auto* image = dynamic_cast<const Image*>(component)) {
        std::string part = "Image";
        if (!image->sprite.empty()) part.append(" ").append(Quoted(image->sprite));
        if (image->type == ImageType::Filled) part.append(" fill ").append(Fixed(image->FillAmount()));
        return part;
    }
    if (const auto* button = dynamic_cast<const Button*>(component)) return "Button" + NotInteractable(*button);
    if (const auto* toggle = dynamic_cast<const Toggle*>(component))
        return std::string("Toggle ") + (toggle->IsOn() ? "on" : "off") + NotInteractable(*toggle);
    if (const auto* field = dynamic_cast<const InputField*>(component)) {
        return "InputField " + Quoted(field->Text()) + (field->IsFocused() ? " focused" : "") + NotInteractable(*field);
    }
    if (const auto* scroll = dynamic_cast<const ScrollRect*>(component)) {
        Vector2 position = scroll->NormalizedPosition();
        return "ScrollRect (" + Fixed(position.x) + ", " + Fixed(position.y) + ")";
    }
    if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
        return std::string("Group") + (group->blocksRaycasts ? "" : " no raycasts") +
               (group->interactable ? "" : " not interactable");
    }
    return {};
}

std::string Parts(const GameObject* object) {
    std::vector<std::string> parts;
    // Stays 1 when no graphic is described, so an object with only a group at 0.4 shows "alpha
    // 0.40".
    float graphicAlpha = 1.0f;
    bool sawGraphic = false;
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(object->ComponentAt(i));
        // Transforms and other components that are not behaviours drop out here, as do disabled
        // ones.
        if (behaviour == nullptr || !behaviour->IsActiveAndEnabled()) continue;
        std::string part = Describe(behaviour);
        if (part.empty()) continue;
        parts.push_back(std::move(part));
        // Only the first described graphic sets the alpha; one that Describe does not know was
        // skipped above.
        if (const auto* graphic = dynamic_cast<const Graphic*>(behaviour); graphic != nullptr && !sawGraphic) {
            sawGraphic = true;
            graphicAlpha = graphic->color.a;
        }
    }
    // Returns before the alpha is added, so a plain object inside a faded group does not get a
    // line just for that.
    if (parts.empty()) return {};
    std::string alpha = Fixed(CanvasGroup::EffectiveAlpha(object) * graphicAlpha);
    // Compared as printed: 0.996 rounds to "1.00" and is left out, while a group at 0.5 over a
    // colour alpha of 0.5 gives "alpha 0.25".
    if (alpha != "1.00") parts.push_back("alpha " + alpha);
    std::string joined;
    for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
    return joined;
}

// False for an object scrolled wholly out of the viewports it is seen through.
bool InsideViewports(const GameObject* object) {
    const auto* rect = dynamic_cast<const RectTransform*>(object->transform());
    // An object without a RectTransform has no rectangle to test and counts as inside.
    return rect == nullptr || ViewportClip::Of(object).Shows(rect->WorldRect());
}

void DumpObject(const GameObject* object, int level, bool isView, std::string& out) {
    // An inactive object ends the walk for its whole subtree, as nothing below it can be active in
    // the hierarchy.
    if (!object->ActiveInHierarchy() || object->GetComponent<Canvas>() != nullptr) return;
    std::string parts = Parts(object);
    // Its children are still looked at: they may reach into the viewport where it does not.
    bool printed = (isView || !parts.empty()) && InsideViewports(object);
    if (printed) {
        out += std::string(static_cast<size_t>(level) * 2, ' ') + object->Name();
        if (!parts.empty()) out += ": " + parts;
        out += "\n";
    }
    // An object that is not printed hands on its own level, so indentation counts printed
    // ancestors only: a label two objects below a view, with a bare object between, sits one step
    // in from the view.
    for (size_t i = 0; i < object->ChildCount(); ++i)
        DumpObject(object->ChildAt(i), printed ? level + 1 : level, false, out);
}

std::string CanvasPath(const Canvas* canvas) {
    const GameObject* top = canvas->RootCanvas()->gameObject();
    std::string path = canvas->gameObject()->Name();
    // Climbs until it meets the root canvas's object, which must be this object or an ancestor; a
    // root canvas gives just its name.
    for (const GameObject* object = canvas->gameObject(); object != top;) {
        object = object->Parent();
        path = object->Name() + "/" + path;
    }
    return path;
}
}  // namespace

std::string DumpScreen(World& world) {
    EventSystem& events = world.System<EventSystem>();
    // Comes first because the viewport test reads world rectangles, which would be out of date
    // after a change the setters did not see.
    events.UpdateLayout();
    std::string out;
    for (const Canvas* canvas : events.CanvasesInDrawOrder()) {
        out += "Canvas " + CanvasPath(canvas);
        if (canvas->IsRootCanvas()) out += fmt::format(" (sort {})", canvas->sortingOrder);
        const GameObject* object = canvas->gameObject();
        std::string parts = Parts(object);
        if (!parts.empty()) out += ": " + parts;
        out += "\n";
        // Direct children are the views, which are listed even with no parts to show.
        for (size_t i = 0; i < object->ChildCount(); ++i) DumpObject(object->ChildAt(i), 1, true, out);
    }
    return out;
}

}  // namespace engine
