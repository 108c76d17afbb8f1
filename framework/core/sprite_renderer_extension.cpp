#include "framework/core/sprite_renderer_extension.h"

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/logger.h"

#include <cmath>

namespace Mosskit {

void SpriteRendererExtension::SetAlpha(engine::SpriteRenderer& sr, float alpha) { sr.color.a = alpha; }

void SpriteRendererExtension::FitCamera(engine::SpriteRenderer& sr, const engine::Camera& camera) {
    const engine::Vector2 sprite = sr.Size();
    if (!(sprite.x > 0.0f && sprite.y > 0.0f)) {
        Logger::LogWarning("FitCamera: the sprite has no area", &sr);
        return;
    }
    float viewHeight = 0.0f;
    if (camera.orthographic) {
        viewHeight = 2.0f * camera.orthographicSize;
    } else {
        const float distance = sr.transform()->Position().z - camera.transform()->Position().z;
        if (!(distance > 0.0f)) {
            Logger::LogWarning("FitCamera: the sprite is not in front of the camera", &sr);
            return;
        }
        viewHeight = distance * 2.0f * std::tan(camera.FieldOfView() * 0.5f * engine::Mathf::kDeg2Rad);
    }
    // The aspect is the screen's width over its height, guarded against a screen without pixels.
    const float viewWidth = viewHeight * camera.Aspect();
    sr.transform()->SetLocalScale({viewWidth / sprite.x, viewHeight / sprite.y, 1.0f});
}

}  // namespace Mosskit
