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
}  // namespace engine

namespace Corvane {

// The widgets the game's view templates are built from. Positions are from the centre of the
// parent, in pixels; a view fills the 1920 x 1080 screen, so under a view they are from the
// screen's centre.
engine::RectTransform* AddRect(engine::GameObject& parent, std::string name, engine::Vector2 position,
                               engine::Vector2 size);
engine::Image* AddImage(engine::GameObject& parent, std::string name, std::string sprite, engine::Vector2 position,
                        engine::Vector2 size);
// An image that never takes the pointer: art over or beside the widgets a finger presses.
engine::Image* AddDecoration(engine::GameObject& parent, std::string name, std::string sprite, engine::Vector2 position,
                             engine::Vector2 size);
// Text never takes the pointer, so a caption does not stand between a finger and its button.
engine::Label* AddLabel(engine::GameObject& parent, std::string name, std::string text, engine::Vector2 position,
                        engine::Vector2 size, float fontSize);
engine::Button* AddButton(engine::GameObject& parent, std::string name, std::string sprite, engine::Vector2 position,
                          engine::Vector2 size);
engine::Button* AddCaptionedButton(engine::GameObject& parent, std::string name, std::string sprite,
                                   engine::Vector2 position, engine::Vector2 size, std::string caption);
// Stretches the object's rect over its whole parent.
void FillParent(engine::GameObject& object);

// A dimmed, full-screen backdrop: it takes every press that misses the view's own widgets.
void AddBackdrop(engine::GameObject& view, float alpha);
// A panel of `size` in the middle of the view, its title at the top.
void AddPanel(engine::GameObject& view, engine::Vector2 size, std::string title);
// The view component on a root that fills the screen, on `layer`.
template <class TView>
TView* AddView(engine::GameObject& root, Mosskit::EUILayer layer) {
    FillParent(root);
    auto* view = root.AddComponent<TView>();
    view->_uiLayer = layer;
    return view;
}

}  // namespace Corvane
