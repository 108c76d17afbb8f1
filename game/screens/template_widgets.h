#pragma once

#include "engine/math/vector.h"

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

}  // namespace Corvane
