#pragma once

#include "engine/math/vector.h"

namespace Corvane {

class IExplosionInteractable;

// A blast source: player shells, dying enemy tanks and robots, explosive barrels. Explode gathers
// the receivers in its sphere and tells each of them once (see ExplosionBlast).
class IExplosionSource {
public:
    virtual ~IExplosionSource() = default;

    // Where receivers push their debris from; for shells and barrels also the sphere's centre.
    virtual engine::Vector3 Position() const = 0;
    // Given to each receiver before its own rules.
    virtual float Damage() const = 0;
    // Strength of the push receivers may give their debris.
    virtual float Force() const = 0;
    virtual float Radius() const = 0;
    virtual bool IsExploded() const = 0;
    // `direct` is the receiver hit directly; null when none. Receivers may explode in turn from
    // inside, and may hide or destroy objects (this source's included).
    virtual void Explode(IExplosionInteractable* direct) = 0;

protected:
    IExplosionSource() = default;
    IExplosionSource(const IExplosionSource&) = default;
    IExplosionSource& operator=(const IExplosionSource&) = default;
};

}  // namespace Corvane
