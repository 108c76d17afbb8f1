#include "framework/core/image_extension.h"

#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "framework/core/logger.h"
#include "framework/core/rect_transform_extension.h"

#include <memory>

namespace Mosskit {
namespace {

// The sprite's height over its width, or nothing (with a warning when the sprite cannot give one)
// when there is no sprite or no rectangle to size.
bool SpriteAspect(const engine::Image& img, float& aspect) {
    const std::shared_ptr<engine::Sprite> sprite = img.FindSprite();
    if (sprite == nullptr || img.Rect() == nullptr) return false;
    if (!(sprite->size.x > 0.0f && sprite->size.y > 0.0f)) {
        Logger::LogWarning("The sprite " + sprite->name + " has no area to take proportions from", &img);
        return false;
    }
    aspect = sprite->size.y / sprite->size.x;
    return true;
}

}  // namespace

void ImageExtension::SetSizeByWidth(engine::Image& img, float width) {
    float aspect = 0.0f;
    if (SpriteAspect(img, aspect)) RectTransformExtension::SetSizeByWidth(*img.Rect(), width, aspect);
}

void ImageExtension::SetSizeByHeight(engine::Image& img, float height) {
    float aspect = 0.0f;
    if (SpriteAspect(img, aspect)) RectTransformExtension::SetSizeByHeight(*img.Rect(), height, aspect);
}

void ImageExtension::SetAlpha(engine::Image& img, float alpha) { img.color.a = alpha; }

}  // namespace Mosskit
