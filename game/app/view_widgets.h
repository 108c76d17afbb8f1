#pragma once

#include "engine/math/vector.h"

#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

// Widgets the start-up views' templates are built from. Rects are centred on their parent at
// `position` (pixels from the parent's centre).
engine::Image* AddImage(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                        engine::Vector2 size);
// An image stretched over the whole parent.
engine::Image* AddFullImage(const std::string& name, engine::Transform* parent);
// A button with its caption in a child "Label".
engine::Button* AddButton(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                          const std::string& caption);

}  // namespace Corvane
