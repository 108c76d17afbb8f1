/*
 * Hands the camera's planes and the renderer's box to the engine's test; a box can pass while its
 * mesh is out of view.
 */
#include "framework/core/renderer_extension.h"

#include "engine/math/geometry_utility.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Mosskit {

bool RendererExtension::IsVisibleFromCamera(const engine::Renderer& renderer, const engine::Camera& camera) {
    return engine::GeometryUtility::TestPlanesAABB(camera.FrustumPlanes(), renderer.Bounds());
}

}  // namespace Mosskit
