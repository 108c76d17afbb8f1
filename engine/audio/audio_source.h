#pragma once

#include "engine/core/behaviour.h"

#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioMixerGroup;

// A channel that plays one clip at a time (plus any number of one-shots) into a mixer group.
// Nothing is heard: the source keeps the playback position and state so they can be inspected.
// Playback runs on unscaled time, so it goes on at time scale 0, at the speed of its pitch (a
// negative pitch counts by its size; playing backwards is not simulated). The position advances
// in Update; a clip that is not looped stops there once it has played to its end.
class AudioSource final : public Behaviour {
public:
    // One PlayOneShot call, as asked.
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
    };

    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;  // null: straight to the listener
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;  // plays `clip` each time the source is enabled
    // Kept for the mixer's listener rules; the headless listener is never paused or turned down.
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;

    float Volume() const { return _volume; }
    void SetVolume(float volume);  // clamped into [0, 1]
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);  // clamped into [-3, 3]
    // Seconds into the clip; 0 while stopped. Set: clamped into the clip's length (0 without one).
    float Time() const;
    void SetTime(float seconds);

    // Starts `clip` from its beginning (again, when it was playing or paused). Without a clip, or on
    // a source that is disabled or on an inactive object, it logs a warning and nothing plays.
    void Play();
    // Stops the clip and every one-shot; the position goes back to 0.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause resumes them.
    void Pause();
    void UnPause();
    // Plays `shot` once on top of the clip, without changing it; recorded in OneShots(). A null
    // clip is refused with an error.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1.0f);

    // True while the clip or a one-shot plays (not while paused).
    bool IsPlaying() const { return !_paused && (_playing || !_voices.empty()); }
    bool IsPaused() const { return _paused; }
    // Every one-shot played on this source, in order.
    const std::vector<OneShot>& OneShots() const { return _oneShots; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float _volume = 1.0f;
    float _pitch = 1.0f;
    double _time = 0.0;  // double, so thousands of frame steps add up without drift
    bool _playing = false;
    bool _paused = false;
    std::vector<double> _voices;  // seconds left of each one-shot still sounding
    std::vector<OneShot> _oneShots;
};

}  // namespace engine
