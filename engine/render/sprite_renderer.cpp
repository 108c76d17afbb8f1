/*
 * Keeps the sprite's size and the inherited local box in step, from construction on.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

SpriteRenderer::SpriteRenderer() { SetSize(_size); }

void SpriteRenderer::SetSize(const Vector2& size) {
    _size = size;
    SetLocalBounds(engine::Bounds(Vector3(0.0f), Vector3(size.x, size.y, 0.0f)));
}

}  // namespace engine
