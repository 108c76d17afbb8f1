/*
 * Poses the inherited local box by the root bone, looked up on each call.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/transform.h"

namespace engine {

const Transform* SkinnedMeshRenderer::BoundsSpace() const {
    const Transform* bone = rootBone.Get();
    return bone != nullptr ? bone : transform();
}

}  // namespace engine
