/*
 * Forwards each engine callback to its event; only the stop notification passes a gate, a flag
 * that OnEnable clears and the first stop sets.
 */
#include "framework/core/particle_system_callback.h"

#include "engine/render/particle_system.h"

namespace Mosskit {

void ParticleSystemCallback::Awake() { _particleSystem = GetComponent<engine::ParticleSystem>(); }

void ParticleSystemCallback::OnEnable() { _triggered = false; }

void ParticleSystemCallback::OnParticleSystemStopped() {
    if (_constrainOnStoppedTriggerOneTime && _triggered) return;
    // Set before the invoke, so with the setting on, a stop reported while handlers run is already
    // held back.
    _triggered = true;
    EventOnParticleSystemStopped.Invoke();
}

void ParticleSystemCallback::OnParticleCollision(engine::GameObject& other) { EventOnParticleCollision.Invoke(&other); }

void ParticleSystemCallback::OnParticleTrigger() { EventOnParticleTrigger.Invoke(); }

void ParticleSystemCallback::OnParticleUpdateJobScheduled() { EventOnParticleUpdateJobScheduled.Invoke(); }

}  // namespace Mosskit
