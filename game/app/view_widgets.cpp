#include "game/app/view_widgets.h"

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/rect_transform_extension.h"

#include <utility>

namespace Corvane {
namespace {
constexpr engine::Vector2 kButtonSize{220.0f, 80.0f};
}

engine::Image* AddImage(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                        engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return object->AddComponent<engine::Image>();
}

engine::Image* AddFullImage(const std::string& name, engine::Transform* parent) {
    engine::Image* image = AddImage(name, parent, {0.0f, 0.0f}, {0.0f, 0.0f});
    Mosskit::RectTransformExtension::StretchFullParent(*image->Rect());
    return image;
}

engine::Button* AddButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                          const std::string& caption) {
    engine::Image* image = AddImage(name, parent, position, kButtonSize);
    engine::GameObject* label = engine::GameObject::CreateWith<engine::RectTransform>("Label", image->transform());
    Mosskit::RectTransformExtension::StretchFullParent(*static_cast<engine::RectTransform*>(label->transform()));
    auto* text = label->AddComponent<engine::Label>();
    text->text = caption;
    text->raycastTarget = false;
    text->alignment = engine::TextAlignment::Center;
    return image->gameObject()->AddComponent<engine::Button>();
}

engine::RectTransform* AddRect(engine::GameObject& parent, std::string name, engine::Vector2 position,
                               engine::Vector2 size) {
    engine::GameObject* object =
        engine::GameObject::CreateWith<engine::RectTransform>(std::move(name), parent.transform());
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Image* AddImage(engine::GameObject& parent, std::string name, std::string sprite, engine::Vector2 position,
                        engine::Vector2 size) {
    auto* image = AddRect(parent, std::move(name), position, size)->gameObject()->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    return image;
}

engine::Label* AddLabel(engine::GameObject& parent, std::string name, std::string text, engine::Vector2 position,
                        engine::Vector2 size, float fontSize) {
    auto* label = AddRect(parent, std::move(name), position, size)->gameObject()->AddComponent<engine::Label>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAlignment::Center;
    label->raycastTarget = false;
    return label;
}

engine::Button* AddButton(engine::GameObject& parent, std::string name, std::string sprite, engine::Vector2 position,
                          engine::Vector2 size) {
    return AddImage(parent, std::move(name), std::move(sprite), position, size)
        ->gameObject()
        ->AddComponent<engine::Button>();
}

engine::Button* AddCaptionedButton(engine::GameObject& parent, std::string name, std::string sprite,
                                   engine::Vector2 position, engine::Vector2 size, std::string caption) {
    engine::Button* button = AddButton(parent, std::move(name), std::move(sprite), position, size);
    AddLabel(*button->gameObject(), "Caption", std::move(caption), {0.0f, 0.0f}, size, 48.0f);
    return button;
}

void FillScreen(engine::GameObject& view) {
    Mosskit::RectTransformExtension::StretchFullParent(*static_cast<engine::RectTransform*>(view.transform()));
}

void AddBackdrop(engine::GameObject& view, float alpha) {
    engine::Image* backdrop = AddImage(view, "Backdrop", "", {0.0f, 0.0f}, {0.0f, 0.0f});
    Mosskit::RectTransformExtension::StretchFullParent(*backdrop->Rect());
    backdrop->color = engine::Color{0.0f, 0.0f, 0.0f, alpha};
}

void AddPanel(engine::GameObject& view, engine::Vector2 size, std::string title) {
    AddImage(view, "Panel", "popup_panel", {0.0f, 0.0f}, size);
    AddLabel(view, "Title", std::move(title), {0.0f, size.y / 2.0f - 70.0f}, {size.x - 200.0f, 100.0f}, 64.0f);
}

}  // namespace Corvane
