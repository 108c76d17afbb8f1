/*
 * Builds UI objects in code, each helper adding one thing to what a simpler one made: a rect
 * becomes an image, an image becomes a button, and a button gains a caption. AddRect is the common
 * base, where the object is created under its parent, sized and placed. The returned pointer is
 * the new component, which the caller can go on to adjust.
 */
#include "game/screens/template_widgets.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/rect_transform_extension.h"

#include <utility>

namespace Corvane {

using engine::GameObject;
using engine::Vector2;

engine::RectTransform* AddRect(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::CreateWith<engine::RectTransform>(std::move(name), parent.transform());
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Image* AddImage(GameObject& parent, std::string name, std::string sprite, Vector2 position, Vector2 size) {
    auto* image = AddRect(parent, std::move(name), position, size)->gameObject()->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    return image;
}

engine::Image* AddDecoration(GameObject& parent, std::string name, std::string sprite, Vector2 position, Vector2 size) {
    engine::Image* image = AddImage(parent, std::move(name), std::move(sprite), position, size);
    image->raycastTarget = false;
    return image;
}

engine::Label* AddLabel(GameObject& parent, std::string name, std::string text, Vector2 position, Vector2 size,
                        float fontSize) {
    auto* label = AddRect(parent, std::move(name), position, size)->gameObject()->AddComponent<engine::Label>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAlignment::Center;
    label->raycastTarget = false;
    return label;
}

// The button shares its object with the image, whose raycastTarget is left as it is, unlike in
// AddDecoration.
engine::Button* AddButton(GameObject& parent, std::string name, std::string sprite, Vector2 position, Vector2 size) {
    return AddImage(parent, std::move(name), std::move(sprite), position, size)
        ->gameObject()
        ->AddComponent<engine::Button>();
}

engine::Button* AddCaptionedButton(GameObject& parent, std::string name, std::string sprite, Vector2 position,
                                   Vector2 size, std::string caption) {
    engine::Button* button = AddButton(parent, std::move(name), std::move(sprite), position, size);
    // The caption is a child of the button, so it moves and hides with it; offset zero and the
    // button's own size keep the text centred on it.
    AddLabel(*button->gameObject(), "Caption", std::move(caption), {0.0f, 0.0f}, size, 48.0f);
    return button;
}

// The object must have a RectTransform: the cast is not checked.
void FillParent(GameObject& object) {
    Mosskit::RectTransformExtension::StretchFullParent(*static_cast<engine::RectTransform*>(object.transform()));
}

}  // namespace Corvane
