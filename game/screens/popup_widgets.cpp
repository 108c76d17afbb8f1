/*
 * Creates the widgets that popups are made of, each helper resting on a simpler one: a rect
 * carries an image or a label, an image carries a button, and a button carries a caption. The new
 * object becomes a child of the one passed in, and most helpers return the new component for the
 * caller to store or adjust.
 */
#include "game/screens/popup_widgets.h"

#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/rect_transform_extension.h"

#include <utility>

namespace Corvane::PopupWidgets {

using engine::GameObject;
using engine::Vector2;

engine::RectTransform* AddRect(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::CreateWith<engine::RectTransform>(std::move(name), parent.transform());
    // Valid because CreateWith was asked for a RectTransform as the object's transform.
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

engine::Label* AddLabel(GameObject& parent, std::string name, std::string text, Vector2 position, Vector2 size,
                        float fontSize) {
    auto* label = AddRect(parent, std::move(name), position, size)->gameObject()->AddComponent<engine::Label>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAlignment::Center;
    label->raycastTarget = false;
    return label;
}

engine::Button* AddButton(GameObject& parent, std::string name, std::string sprite, Vector2 position, Vector2 size) {
    // The image and the button share one object, so whatever is added to the button's object moves
    // and hides with it.
    return AddImage(parent, std::move(name), std::move(sprite), position, size)
        ->gameObject()
        ->AddComponent<engine::Button>();
}

engine::Button* AddCaptionedButton(GameObject& parent, std::string name, std::string sprite, Vector2 position,
                                   Vector2 size, std::string caption) {
    engine::Button* button = AddButton(parent, std::move(name), std::move(sprite), position, size);
    // The caption's box is as large as the button, so the label's centred alignment puts the text
    // in the middle.
    AddLabel(*button->gameObject(), "Caption", std::move(caption), {0.0f, 0.0f}, size, 48.0f);
    return button;
}

void FillScreen(GameObject& view) {
    // The view's root must have a RectTransform; Register sees to that for templates made through
    // it.
    Mosskit::RectTransformExtension::StretchFullParent(*static_cast<engine::RectTransform*>(view.transform()));
}

void AddBackdrop(GameObject& view, float alpha) {
    engine::Image* backdrop = AddImage(view, "Backdrop", "", {0.0f, 0.0f}, {0.0f, 0.0f});
    // Stretching replaces the zero size given above.
    Mosskit::RectTransformExtension::StretchFullParent(*backdrop->Rect());
    backdrop->color = engine::Color{0.0f, 0.0f, 0.0f, alpha};
}

void AddPanel(GameObject& view, Vector2 size, std::string title) {
    AddImage(view, "Panel", "popup_panel", {0.0f, 0.0f}, size);
    // On a 1200 x 760 panel the title is centred at y = 380 - 70 = 310 and is 1000 wide, 100 short
    // of the panel's edge on either side.
    AddLabel(view, "Title", std::move(title), {0.0f, size.y / 2.0f - 70.0f}, {size.x - 200.0f, 100.0f}, 64.0f);
}

}  // namespace Corvane::PopupWidgets
