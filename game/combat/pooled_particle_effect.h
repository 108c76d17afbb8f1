#pragma once

#include "engine/render/particle_system_listener.h"
#include "framework/pool/pooled_object.h"

namespace Corvane {

// The root of a pooled effect template (hit flashes, explosions): when the particle system on the
// same object stops, the effect goes back to its pool (or, made without one, destroys itself).
class PooledParticleEffect final : public Mosskit::PooledObject, public engine::IParticleSystemListener {
public:
    void OnParticleSystemStopped() override;
};

}  // namespace Corvane
