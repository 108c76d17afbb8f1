#pragma once

#include "engine/render/renderer.h"

namespace engine {

// Shows a static mesh; its local bounds are the mesh's box.
class MeshRenderer final : public Renderer {};

}  // namespace engine
