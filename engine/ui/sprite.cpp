/*
 * Builds a shared sprite from a name and size and hands it to Resources under that name.
 */
#include "engine/ui/sprite.h"

#include "engine/content/resources.h"

#include <memory>

namespace engine {

void Sprite::Register(std::string name, Vector2 size) {
    // The name is copied here because the next statement moves from it.
    auto sprite = std::make_shared<Sprite>(Sprite{name, size});
    Resources::RegisterAsset<Sprite>(std::move(name), std::move(sprite));
}

}  // namespace engine
