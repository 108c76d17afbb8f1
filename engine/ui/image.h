#pragma once

#include "engine/ui/graphic.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct Sprite;

enum class ImageType : int32_t { Simple, Filled };

// A sprite drawn in its rectangle. A filled image shows the fraction FillAmount() of it (health
// and reload bars, the lose menu's clock).
class Image final : public Graphic {
public:
    std::string sprite;  // the sprite's name; empty = none
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;

    float FillAmount() const { return _fillAmount; }
    // Clamped into [0, 1]; NaN gives 0 (a health over a zero maximum, say).
    void SetFillAmount(float amount);

    // The registered sprite of that name, or null.
    std::shared_ptr<Sprite> FindSprite() const;
    // Sizes the rectangle to the registered sprite's pixel size (anchors collapsed to the lower
    // one); nothing when the sprite is not registered.
    void SetNativeSize();

private:
    float _fillAmount = 1.0f;
};

}  // namespace engine
