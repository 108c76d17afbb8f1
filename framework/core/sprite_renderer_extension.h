#pragma once

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace Mosskit {

// Colour and sizing helpers for sprite renderers.
class SpriteRendererExtension final {
public:
    // Keeps the colour's r, g and b.
    static void SetAlpha(engine::SpriteRenderer& sr, float alpha);
    // Scales the sprite's transform so the sprite covers the camera's whole view: W / w by H / h,
    // where w x h is the sprite's size and W x H the view's size in world units. Orthographic: H is
    // twice the orthographic size. Perspective: H is the view's height at the sprite's distance
    // along Z from the camera (world z of the sprite minus the camera's). W = H * the camera's
    // aspect. A sprite without area, or not in front of a perspective camera, is left as it is
    // with a warning.
    static void FitCamera(engine::SpriteRenderer& sr, const engine::Camera& camera);
};

}  // namespace Mosskit
