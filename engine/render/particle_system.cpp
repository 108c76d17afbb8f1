#include "engine/render/particle_system.h"

#include "engine/core/component_cast.h"
#include "engine/core/safe_call.h"
#include "engine/core/time.h"
#include "engine/render/particle_system_listener.h"

#include <cmath>
#include <utility>
#include <vector>

namespace engine {

void ParticleSystem::Play() {
    if (_state == State::Stopped) _time = 0.0f;
    _state = State::Playing;
}

void ParticleSystem::Stop() {
    if (_state == State::Stopped) return;
    StopAndNotify();
}

void ParticleSystem::Pause() {
    if (_state == State::Playing) _state = State::Paused;
}

void ParticleSystem::Clear() {
    // No particles are simulated, so there is nothing to remove.
}

void ParticleSystem::NotifyCollision(GameObject& other) {
    NotifyListeners([&other](IParticleSystemListener& listener) { listener.OnParticleCollision(other); });
}

void ParticleSystem::NotifyTrigger() {
    NotifyListeners([](IParticleSystemListener& listener) { listener.OnParticleTrigger(); });
}

void ParticleSystem::NotifyUpdateJobScheduled() {
    NotifyListeners([](IParticleSystemListener& listener) { listener.OnParticleUpdateJobScheduled(); });
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // A deactivated effect is reset without a stop notification; its listeners are going away too.
    _state = State::Stopped;
    _time = 0.0f;
}

void ParticleSystem::Update() {
    if (_state != State::Playing) return;
    _time += useUnscaledTime ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
    if (_time < duration) return;
    if (!loop) {
        StopAndNotify();
        return;
    }
    _time = duration > 0.0f ? std::fmod(_time, duration) : 0.0f;
}

void ParticleSystem::StopAndNotify() {
    // State first: a listener may start the system again.
    _state = State::Stopped;
    _time = 0.0f;
    NotifyListeners([](IParticleSystemListener& listener) { listener.OnParticleSystemStopped(); });
}

void ParticleSystem::NotifyListeners(const std::function<void(IParticleSystemListener&)>& call) {
    // Collected first: a listener may add or destroy components of this object.
    std::vector<std::pair<Ref<Component>, IParticleSystemListener*>> listeners;
    for (Component* component : gameObject()->GetComponents<Component>())
        if (auto* listener = ComponentCast<IParticleSystemListener>(component))
            listeners.emplace_back(component, listener);
    for (auto& entry : listeners) {
        IParticleSystemListener* listener = entry.second;
        if (entry.first) SafeCall(entry.first.Get(), [&] { call(*listener); });
    }
}

}  // namespace engine
