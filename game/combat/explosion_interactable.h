#pragma once

#include "engine/math/vector.h"

namespace Corvane {

class IExplosionSource;

// A blast receiver: enemies, barrels, fracturable props. Implemented by components, so a blast
// finds it on a collider's object or the nearest parent.
class IExplosionInteractable {
public:
    virtual ~IExplosionInteractable() = default;

    virtual engine::Vector3 Position() const = 0;
    // One blast; the ratio is always 1. A source-and-receiver hides its object before its own
    // blast, so it is never its own target.
    virtual void InteractExplosion(IExplosionSource& source, float damageRatio) = 0;

protected:
    IExplosionInteractable() = default;
    IExplosionInteractable(const IExplosionInteractable&) = default;
    IExplosionInteractable& operator=(const IExplosionInteractable&) = default;
};

}  // namespace Corvane
