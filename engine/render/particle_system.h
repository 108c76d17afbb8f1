#pragma once

#include "engine/core/behaviour.h"

#include <functional>

namespace engine {

class IParticleSystemListener;

// A headless particle system: it keeps the playback clock and state of an effect but simulates no
// particles, so a stopped system is stopped at once. Playback advances in Update on scaled time,
// or unscaled time when useUnscaledTime. When it stops, the IParticleSystemListener components of
// its object are told, in component order.
class ParticleSystem final : public Behaviour {
public:
    float duration = 5.0f;    // seconds of one cycle
    bool loop = false;        // false: stops by itself once duration has passed
    bool playOnAwake = true;  // starts playing each time the object is activated
    bool useUnscaledTime = false;

    // Starts from the beginning when stopped, resumes when paused.
    void Play();
    // Stops emitting; when it was playing or paused the listeners hear OnParticleSystemStopped.
    void Stop();
    // Holds the clock; Play resumes it.
    void Pause();
    // Removes every live particle; with none simulated here it leaves the playback state alone.
    void Clear();

    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    bool IsStopped() const { return _state == State::Stopped; }
    // Seconds into the current cycle; 0 when stopped.
    float Time() const { return _time; }

    // Stand-ins for the notifications real particles would raise, for tests and scripted scenes.
    void NotifyCollision(GameObject& other);
    void NotifyTrigger();
    void NotifyUpdateJobScheduled();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };

    void StopAndNotify();
    void NotifyListeners(const std::function<void(IParticleSystemListener&)>& call);

    State _state = State::Stopped;
    float _time = 0.0f;
};

}  // namespace engine
