#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/render/particle_system_listener.h"

namespace engine {
class ParticleSystem;
}

namespace Mosskit {

// Relays the notifications of the particle system on its object as editor-wired events. With the
// default setting the stopped event fires at most once per enabling.
class ParticleSystemCallback final : public engine::Behaviour, public engine::IParticleSystemListener {
public:
    // Raised when a particle hits another object; the argument is that object.
    engine::Event<engine::GameObject*> EventOnParticleCollision;
    engine::Event<> EventOnParticleSystemStopped;
    engine::Event<> EventOnParticleTrigger;
    engine::Event<> EventOnParticleUpdateJobScheduled;

    // Editor setting: true lets the stopped event through only once until the next enabling.
    bool _constrainOnStoppedTriggerOneTime = true;

    // The particle system of this object, fetched at wake; null when it has none.
    engine::ParticleSystem* ParticleSystem() const { return _particleSystem.Get(); }

    void OnParticleSystemStopped() override;
    void OnParticleCollision(engine::GameObject& other) override;
    void OnParticleTrigger() override;
    void OnParticleUpdateJobScheduled() override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::ParticleSystem> _particleSystem;
    bool _triggered = false;
};

}  // namespace Mosskit
