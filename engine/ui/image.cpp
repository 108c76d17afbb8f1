/*
 * Limits an image's fill fraction, looks up its sprite by name, and sizes its rectangle from that
 * sprite.
 */
#include "engine/ui/image.h"

#include "engine/content/resources.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) { _fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f); }

std::shared_ptr<Sprite> Image::FindSprite() const {
    if (sprite.empty()) return nullptr;
    return Resources::Load<Sprite>(sprite);
}

void Image::SetNativeSize() {
    std::shared_ptr<Sprite> asset = FindSprite();
    RectTransform* rect = Rect();
    if (asset == nullptr || rect == nullptr) return;
    // With both anchors equal the parent adds nothing to the size, so the size delta is the whole
    // size.
    rect->SetAnchorMax(rect->AnchorMin());
    rect->SetSizeDelta(asset->size);
}

}  // namespace engine
