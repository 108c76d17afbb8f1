#pragma once

#include "engine/math/vector.h"

namespace engine {
class Rigidbody;
}

namespace Corvane {

// What a homing rocket steers at: the enemies implement it. Implemented by components, so the
// rocket can tell when its target's object is gone.
class IHomingTarget {
public:
    virtual ~IHomingTarget() = default;

    // The point the rocket aims at (world space).
    virtual engine::Vector3 CenterPosition() const = 0;
    // The body whose velocity the rocket leads; null leads nothing.
    virtual engine::Rigidbody* MainRigidbody() const = 0;

protected:
    IHomingTarget() = default;
    IHomingTarget(const IHomingTarget&) = default;
    IHomingTarget& operator=(const IHomingTarget&) = default;
};

}  // namespace Corvane
