#pragma once

#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace engine {

class Transform;

// Shows a mesh bent by a skeleton. Its local bounds are in the space of the root bone, so the box
// follows the skeleton; without a root bone, in the renderer's own space.
class SkinnedMeshRenderer final : public Renderer {
public:
    Ref<Transform> rootBone;

private:
    const Transform* BoundsSpace() const override;
};

}  // namespace engine
