#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace engine {

class RectTransform;

// Base of everything a canvas draws. While active and enabled, with raycastTarget, it catches
// the pointer over its rectangle (see EventSystem), whatever its colour's alpha: a transparent
// graphic still blocks what lies below it.
class Graphic : public Behaviour {
public:
    engine::Color color = engine::Color::white;
    bool raycastTarget = true;

    // Null when the object was made with a plain Transform (such a graphic is never hit).
    RectTransform* Rect() const;

protected:
    Graphic() = default;
};

}  // namespace engine
