#pragma once

#include "engine/math/vector.h"

namespace Corvane {

class IExplosionInteractable;
class IExplosionSource;

// The blast every source performs: the direct receiver first, then every receiver whose collider
// surface overlaps the sphere on GameInfo's checkExplosionLM layers, each told once, in that order.
// Receivers are gathered before any is told, so a chained blast runs to its end (depth first)
// before the next receiver of this one; a receiver destroyed meanwhile is skipped.
class ExplosionBlast final {
public:
    // Without a GameInfo in the scene there are no layers to search: an error line, and only the
    // direct receiver is told.
    static void Explode(IExplosionSource& source, const engine::Vector3& center, float radius,
                        IExplosionInteractable* direct);
};

}  // namespace Corvane
