#pragma once

#include "engine/math/color.h"
#include "engine/render/renderer.h"

#include <string>

namespace engine {

// Shows a sprite as a flat rectangle in the object's XY plane, centred on the object.
class SpriteRenderer final : public Renderer {
public:
    std::string sprite;  // the sprite's name; empty = none
    Color color = Color::white;

    SpriteRenderer();

    // The rectangle's width and height in local units (the sprite's bounds); setting it sets the
    // local bounds to that rectangle, with no depth. Default 1 x 1.
    Vector2 Size() const { return _size; }
    void SetSize(const Vector2& size);

private:
    Vector2 _size{1.0f, 1.0f};
};

}  // namespace engine
