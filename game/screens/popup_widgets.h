#pragma once

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/base_ui_view.h"

#include <string>

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace Corvane::PopupWidgets {

// The widgets the popups' templates are built from. Positions are from the centre of the parent,
// in pixels (of the 1920 x 1080 screen for a view's root).
engine::RectTransform* AddRect(engine::GameObject& parent, std::string name, engine::Vector2 position,
                               engine::Vector2 size);
engine::Image* AddImage(engine::GameObject& parent, std::string name, std::string sprite, engine::Vector2 position,
                        engine::Vector2 size);
// Text never takes the pointer, so a caption does not stand between a finger and its button.
engine::Label* AddLabel(engine::GameObject& parent, std::string name, std::string text, engine::Vector2 position,
                        engine::Vector2 size, float fontSize);
engine::Button* AddButton(engine::GameObject& parent, std::string name, std::string sprite, engine::Vector2 position,
                          engine::Vector2 size);
// A button with its centred caption in a child "Caption".
engine::Button* AddCaptionedButton(engine::GameObject& parent, std::string name, std::string sprite,
                                   engine::Vector2 position, engine::Vector2 size, std::string caption);
void FillScreen(engine::GameObject& view);
// A dimmed, full-screen backdrop: it takes every press that misses the popup's own widgets.
void AddBackdrop(engine::GameObject& view, float alpha);
// The popup's panel and its title.
void AddPanel(engine::GameObject& view, engine::Vector2 size, std::string title);

// Makes the root fill the screen and puts the view on it, on `layer`.
template <class TView>
TView* AddView(engine::GameObject& root, Mosskit::EUILayer layer) {
    FillScreen(root);
    auto* view = root.AddComponent<TView>();
    view->_uiLayer = layer;
    return view;
}

// Registers a view template "UI/<identifier>" built by `build(root)`.
template <class Build>
void Register(std::string identifier, Build build) {
    engine::Resources::RegisterTemplate<engine::RectTransform>(
        "UI/" + identifier, [build](engine::GameObject& root, const nlohmann::json&) { build(root); });
}

}  // namespace Corvane::PopupWidgets
