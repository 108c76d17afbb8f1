#pragma once

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

namespace Mosskit {

// Renderer tests against one camera's view.
class RendererExtension final {
public:
    // The renderer's world box against the six planes of the camera's view volume. Unlike
    // Renderer::IsVisible it asks only about the box, not whether the renderer or camera is on.
    static bool IsVisibleFromCamera(const engine::Renderer& renderer, const engine::Camera& camera);
};

}  // namespace Mosskit
