#pragma once

namespace engine {

class GameObject;

// Implemented by components that want a particle system's notifications. The ParticleSystem on the
// same object calls every such component on it, disabled ones included, as the engine's other
// messages do.
class IParticleSystemListener {
public:
    virtual ~IParticleSystemListener() = default;

    // The system stopped: its duration ran out (non-looping) or Stop was called while it ran.
    virtual void OnParticleSystemStopped() {}
    // A particle hit `other`.
    virtual void OnParticleCollision(GameObject& other) { (void)other; }
    // Particles entered or left one of the system's trigger volumes.
    virtual void OnParticleTrigger() {}
    // The system's particle update job was scheduled for this frame.
    virtual void OnParticleUpdateJobScheduled() {}

protected:
    IParticleSystemListener() = default;
    IParticleSystemListener(const IParticleSystemListener&) = default;
    IParticleSystemListener& operator=(const IParticleSystemListener&) = default;
};

}  // namespace engine
