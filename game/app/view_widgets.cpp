/*
 * Builds plain images, full-size images and captioned buttons below a given parent. The other two
 * helpers start from AddImage, which creates the object with a RectTransform and places it.
 */
#include "game/app/view_widgets.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/rect_transform_extension.h"

namespace Corvane {
namespace {
constexpr engine::Vector2 kButtonSize{220.0f, 80.0f};
}

engine::Image* AddImage(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                        engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    // The cast holds because CreateWith has just made the object with a RectTransform as its
    // transform.
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object->AddComponent<engine::Image>();
}

engine::Image* AddFullImage(const std::string& name, engine::Transform* parent) {
    // Position and size are placeholders that the stretch replaces.
    engine::Image* image = AddImage(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    Mosskit::RectTransformExtension::StretchFullParent(*image->Rect());
    return image;
}

engine::Button* AddButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                          const std::string& caption) {
    engine::Image* image = AddImage(name, parent, position, kButtonSize);
    engine::GameObject* label = engine::GameObject::CreateWith<engine::RectTransform>("Label", image->transform());
    // The label covers the whole button, so centred text sits in the button's middle.
    Mosskit::RectTransformExtension::StretchFullParent(*static_cast<engine::RectTransform*>(label->transform()));
    auto* text = label->AddComponent<engine::Label>();
    text->text = caption;
    // Keeps the label from catching pointer input meant for the button beneath it.
    text->raycastTarget = false;
    text->alignment = engine::TextAlignment::Center;
    // The button goes on the image's object, so the image serves as its visible, clickable area.
    return image->gameObject()->AddComponent<engine::Button>();
}

}  // namespace Corvane
