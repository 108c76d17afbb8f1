/*
 * Lets the particle system's own stop event, not a timer, end the effect.
 */
#include "game/combat/pooled_particle_effect.h"

namespace Corvane {

void PooledParticleEffect::OnParticleSystemStopped() { ReturnToPool(); }

}  // namespace Corvane
