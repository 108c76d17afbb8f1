#pragma once

#include "engine/math/vector.h"

#include <string>

namespace engine {

// The facts of an image asset the headless UI needs: its name and its size in pixels. Sprites are
// assets of Resources, registered under their name; an Image refers to one by that name.
struct Sprite {
    std::string name;
    Vector2 size{0.0f, 0.0f};

    // Registers (or replaces) the sprite `name` with Resources.
    static void Register(std::string name, Vector2 size);
};

}  // namespace engine
