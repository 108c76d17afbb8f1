#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr double kEndTolerance = 1e-6;
}  // namespace

void AudioSource::SetVolume(float volume) { _volume = Mathf::Clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) { _pitch = Mathf::Clamp(pitch, -3.0f, 3.0f); }

void AudioSource::SetTime(float seconds) { _time = clip ? Mathf::Clamp(seconds, 0.0f, clip->Length()) : 0.0f; }

float AudioSource::Time() const { return static_cast<float>(_time); }

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source", this);
        return;
    }
    if (!clip) {
        Log::Warning("Can not play an audio source without a clip", this);
        return;
    }
    _time = 0.0;
    _playing = true;
    _paused = false;
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0.0;
    _voices.clear();
}

void AudioSource::Pause() {
    if (IsPlaying()) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!shot) {
        Log::Error("PlayOneShot was called with a null AudioClip.", this);
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warning("Can not play a disabled audio source", this);
        return;
    }
    _voices.push_back(shot->Length());
    _oneShots.push_back({std::move(shot), volumeScale});
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
    if (_paused) return;
    const double step = static_cast<double>(engine::Time::UnscaledDeltaTime()) * std::fabs(_pitch);
    // Voices end in the first update that finds them over: a zero-length one sounds until then.
    for (double& left : _voices) left -= step;
    std::erase_if(_voices, [](double left) { return left <= kEndTolerance; });
    if (!_playing) return;
    const double length = clip ? clip->Length() : 0.0;
    _time += step;
    // The end counts as reached within a microsecond, as time waits do, so frames that add up to the
    // clip's length end it in the frame that reaches it.
    if (_time < length - kEndTolerance) return;
    if (loop) {
        _time = length > 0.0 ? std::fmod(_time, length) : 0.0;
        if (_time >= length - kEndTolerance) _time = 0.0;
    } else {
        _playing = false;
        _time = 0.0;
    }
}

}  // namespace engine
