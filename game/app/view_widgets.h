#pragma once

#include "engine/math/vector.h"
#include "framework/ui/base_ui_view.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

// Widgets the view templates are built from. Rects are centred on their parent at `position`
// (pixels from the parent's centre; under a full-screen view, from the centre of the 1920 x 1080
// screen).
engine::Image* AddImage(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                        engine::Vector2 size);
// An image stretched over the whole parent.
engine::Image* AddFullImage(const std::string& name, engine::Transform* parent);
// A button with its caption in a child "Label".
engine::Button* AddButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                          const std::string& caption);

engine::RectTransform* AddRect(engine::GameObject& parent, std::string name, engine::Vector2 position,
                               engine::Vector2 size);
engine::Image* AddImage(engine::GameObject& parent, std::string name, std::string sprite, engine::Vector2 position,
                        engine::Vector2 size);
// Centred text that never takes the pointer, so a caption does not stand between a finger and its
// button.
engine::Label* AddLabel(engine::GameObject& parent, std::string name, std::string text, engine::Vector2 position,
                        engine::Vector2 size, float fontSize);
engine::Button* AddButton(engine::GameObject& parent, std::string name, std::string sprite, engine::Vector2 position,
                          engine::Vector2 size);
// A button with its caption in a child "Caption".
engine::Button* AddCaptionedButton(engine::GameObject& parent, std::string name, std::string sprite,
                                   engine::Vector2 position, engine::Vector2 size, std::string caption);

// Stretches a view's root over the whole screen.
void FillScreen(engine::GameObject& view);
// A dimmed, full-screen backdrop: it takes every press that misses the view's own widgets.
void AddBackdrop(engine::GameObject& view, float alpha);
// A panel of `size` in the middle of the view with its title at the top.
void AddPanel(engine::GameObject& view, engine::Vector2 size, std::string title);

// The view component on a full-screen root, on `layer`.
template <class TView>
TView* AddView(engine::GameObject& root, Mosskit::EUILayer layer) {
    FillScreen(root);
    auto* view = root.AddComponent<TView>();
    view->_uiLayer = layer;
    return view;
}

}  // namespace Corvane
