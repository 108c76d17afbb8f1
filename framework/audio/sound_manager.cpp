/*
 * Plays music on one dedicated audio source and effects on a fixed pool of them, and keeps the
 * on/off and volume settings for both. The play overloads resolve a path or a sound asset to a
 * clip, volume and pitch, then meet in PlayOnChannel, which sets up the source and any fade.
 * Settings take another route: a setter stores the value, pushes it to the mixer in decibels and
 * raises a static event. Awake must have created the sources before anything can be heard.
 */
#include "framework/audio/sound_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/content/resources.h"
#include "engine/core/static_state.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"
#include "framework/core/logger.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Mosskit {

engine::Event<float> SoundManager::OnMusicVolumeChanged;
engine::Event<float> SoundManager::OnSfxVolumeChanged;
engine::Event<bool> SoundManager::OnMusicStatusChanged;
engine::Event<bool> SoundManager::OnSfxStatusChanged;

namespace {
// The events are static and do not go away with a manager instance, so their listeners have to be
// dropped explicitly.
const engine::StaticReset kEventsReset([] {
    SoundManager::OnMusicVolumeChanged.Clear();
    SoundManager::OnSfxVolumeChanged.Clear();
    SoundManager::OnMusicStatusChanged.Clear();
    SoundManager::OnSfxStatusChanged.Clear();
});

// The quietest linear level applied: 20 * log10(0.0001) is exactly -80 dB, never minus infinity.
constexpr float kMinimumLevel = 0.0001f;

float AssetPitch(const SoundSO& soundSO, float pitchScale) {
    // A random pitch is drawn anew on each call, so repeats of one sound vary. With a range of 0.9
    // to 1.1 and a scale of 2, the result lies between 1.8 and 2.2.
    const float pitch =
        soundSO.randomPitch ? engine::Random::Range(soundSO.minRandomPitch, soundSO.maxRandomPitch) : soundSO.pitch;
    return pitch * pitchScale;
}

// A linear fade of the source's volume on unscaled time. The source is the tween's target, so the
// tween dies with it and never touches a destroyed source.
engine::TweenHandle FadeVolume(engine::AudioSource& source, float to, float duration) {
    engine::Ref<engine::AudioSource> target(&source);
    return engine::Tweens::To([target] { return target->Volume(); },
                              [target](float volume) { target->SetVolume(volume); }, to, duration)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .SetTarget(target);
}
}  // namespace

void SoundManager::Awake() {
    SingletonMono::Awake();
    _musicAudioSource = AddChannel(_musicMixerGroup);
    for (int i = 0; i < _sfxAudioSourceCount; ++i) {
        _sfxAudioSources.emplace_back(AddChannel(_sfxMixerGroup));
        // Both lists grow together, so one index names a source and its fade. PlaySFX depends on
        // this.
        _sfxFades.emplace_back();
    }
}

engine::AudioSource* SoundManager::AddChannel(const std::shared_ptr<engine::AudioMixerGroup>& group) {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    // A channel makes no sound until PlayOnChannel starts it.
    source->playOnAwake = false;
    source->outputAudioMixerGroup = group;
    return source;
}

void SoundManager::Start() { StartRoutine(ApplyMixerOnNextFrame()); }

engine::Routine SoundManager::ApplyMixerOnNextFrame() {
    // The stored levels reach the mixer a frame after Start, unless a setter or SetData applies
    // them sooner.
    co_await engine::NextFrame{};
    ApplyMusicMixer();
    ApplySfxMixer();
}

void SoundManager::SetMusicStatus(bool status) {
    // Setting the present value does nothing, so no event is raised and the data is not marked as
    // changed. The other setters follow the same pattern.
    if (status == _saveData.musicStatus) return;
    _saveData.musicStatus = status;
    // The value is stored and applied before the event, so listeners find both the settings and
    // the mixer up to date.
    ApplyMusicMixer();
    OnMusicStatusChanged.Invoke(status);
    _dataChanged = true;
}

void SoundManager::SetSFXStatus(bool status) {
    if (status == _saveData.sfxStatus) return;
    _saveData.sfxStatus = status;
    ApplySfxMixer();
    OnSfxStatusChanged.Invoke(status);
    _dataChanged = true;
}

void SoundManager::SetMusicVolume(float volume) {
    if (volume == _saveData.musicVolume) return;
    // The volume is stored and reported as given; only ApplyMixer limits it. A value of 1.5 is
    // kept as 1.5 but sounds like 1.
    _saveData.musicVolume = volume;
    ApplyMusicMixer();
    OnMusicVolumeChanged.Invoke(volume);
    _dataChanged = true;
}

void SoundManager::SetSFXVolume(float volume) {
    if (volume == _saveData.sfxVolume) return;
    _saveData.sfxVolume = volume;
    ApplySfxMixer();
    OnSfxVolumeChanged.Invoke(volume);
    _dataChanged = true;
}

void SoundManager::ApplyMusicMixer() { ApplyMixer(MUSIC_VOLUME_KEY, _saveData.musicStatus, _saveData.musicVolume); }

void SoundManager::ApplySfxMixer() { ApplyMixer(SFX_VOLUME_KEY, _saveData.sfxStatus, _saveData.sfxVolume); }

void SoundManager::ApplyMixer(std::string_view parameter, bool status, float volume) {
    if (!_audioMixer) return;
    // Switching off uses the floor level and leaves the stored volume alone, so switching on again
    // restores it. A level of 1 gives 0 dB, 0.5 about -6 dB, and off gives -80 dB.
    const float level = status ? engine::Mathf::Clamp(volume, kMinimumLevel, 1.0f) : kMinimumLevel;
    _audioMixer->SetFloat(parameter, static_cast<float>(std::log10(static_cast<double>(level))) * 20.0f);
}

void SoundManager::PlayMusic(const SoundSO& soundSO, bool loop, float volumeScale, float pitchScale,
                             bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime) {
    // The scale multiplies the asset's own volume: 0.8 scaled by 0.5 plays at 0.4.
    const float volume = soundSO.volume * volumeScale;
    PlayMusic(soundSO.clip, loop, volume, AssetPitch(soundSO, pitchScale), ignoreListnerPause, ignoreLisnerVolume,
              fadeTime);
}

void SoundManager::PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, bool loop, float volume, float pitch,
                             bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime) {
    // Before Awake has run, or once the source is destroyed, the request is silently dropped.
    if (!_musicAudioSource) return;
    PlayOnChannel(*_musicAudioSource, _musicFade, clip, loop, volume, pitch, ignoreListnerPause, ignoreLisnerVolume,
                  fadeTime);
}

void SoundManager::PlayMusicResourceSO(std::string_view soundSOPath, bool loop, float volumeScale, float pitchScale,
                                       bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime) {
    auto soundSO = engine::Resources::Load<SoundSO>(soundSOPath);
    if (!soundSO) {
        Logger::LogError(fmt::format("Cannot load sound {0}", soundSOPath), this);
        return;
    }
    PlayMusic(*soundSO, loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

void SoundManager::PlayMusicResource(std::string_view audioClipPath, bool loop, float volume, float pitch,
                                     bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime) {
    auto clip = engine::Resources::Load<engine::AudioClip>(audioClipPath);
    if (!clip) {
        Logger::LogError(fmt::format("Cannot load audio clip {0}", audioClipPath), this);
        return;
    }
    PlayMusic(clip, loop, volume, pitch, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

engine::AudioSource* SoundManager::PlaySFX(const SoundSO& soundSO, bool loop, float volumeScale, float pitchScale,
                                           bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime) {
    const float volume = soundSO.volume * volumeScale;
    return PlaySFX(soundSO.clip, loop, volume, AssetPitch(soundSO, pitchScale), ignoreListnerPause, ignoreLisnerVolume,
                   fadeTime);
}

engine::AudioSource* SoundManager::PlaySFX(const std::shared_ptr<engine::AudioClip>& clip, bool loop, float volume,
                                           float pitch, bool ignoreListnerPause, bool ignoreLisnerVolume,
                                           float fadeTime) {
    for (size_t i = 0; i < _sfxAudioSources.size(); ++i) {
        engine::AudioSource* source = _sfxAudioSources[i].Get();
        // The first idle channel in list order is taken, and a playing sound is never cut off to
        // make room.
        if (source == nullptr || source->IsPlaying()) continue;
        PlayOnChannel(*source, _sfxFades[i], clip, loop, volume, pitch, ignoreListnerPause, ignoreLisnerVolume,
                      fadeTime);
        // The source still belongs to the pool. Once this sound ends, a later call may reuse it,
        // so a caller that keeps the pointer could end up changing a different sound.
        return source;
    }
    Logger::Log("Cannot get audioSource", this);
    // With every channel busy the sound is dropped, not queued, so callers must be ready for null.
    return nullptr;
}

engine::AudioSource* SoundManager::PlaySFXResourceSO(std::string_view soundSOPath, bool loop, float volumeScale,
                                                     float pitchScale, bool ignoreListnerPause, bool ignoreLisnerVolume,
                                                     float fadeTime) {
    auto soundSO = engine::Resources::Load<SoundSO>(soundSOPath);
    // Null can thus mean a failed load as well as a full pool; the log message tells them apart.
    if (!soundSO) {
        Logger::LogError(fmt::format("Cannot load sound {0}", soundSOPath), this);
        return nullptr;
    }
    return PlaySFX(*soundSO, loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

engine::AudioSource* SoundManager::PlaySFXResource(std::string_view audioClipPath, bool loop, float volume, float pitch,
                                                   bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime) {
    auto clip = engine::Resources::Load<engine::AudioClip>(audioClipPath);
    if (!clip) {
        Logger::LogError(fmt::format("Cannot load audio clip {0}", audioClipPath), this);
        return nullptr;
    }
    return PlaySFX(clip, loop, volume, pitch, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

void SoundManager::PlayOnChannel(engine::AudioSource& source, engine::TweenHandle& fade,
                                 const std::shared_ptr<engine::AudioClip>& clip, bool loop, float volume, float pitch,
                                 bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime) {
    // A fade left running from an earlier play or stop would otherwise move this sound's volume,
    // and a stop's fade would end by stopping it.
    fade.Kill();
    // Every setting is overwritten because the channel may still carry those of its previous
    // sound.
    source.clip = clip;
    source.loop = loop;
    source.SetPitch(pitch);
    source.ignoreListenerPause = ignoreListnerPause;
    source.ignoreListenerVolume = ignoreLisnerVolume;
    if (fadeTime <= 0.0f) {
        source.SetVolume(volume);
    } else {
        // The fade starts from silence, so the volume is zeroed before Play. Fading to 0.8 over 2
        // seconds reaches 0.4 after 1 second.
        source.SetVolume(0.0f);
        fade = FadeVolume(source, volume, fadeTime);
    }
    source.Play();
}

void SoundManager::StopMusic(float fadeTime) {
    engine::AudioSource* source = _musicAudioSource.Get();
    if (source == nullptr) return;
    // A fade-in still running would compete with the fade-out for the same volume, so it is ended
    // first, for an immediate stop too.
    _musicFade.Kill();
    if (fadeTime <= 0.0f) {
        source->Stop();
        return;
    }
    engine::Ref<engine::AudioSource> target(source);
    // The source keeps playing until the fade completes, and its volume then stays at 0 until the
    // next PlayOnChannel sets it.
    _musicFade = FadeVolume(*source, 0.0f, fadeTime).OnComplete([target] { target->Stop(); });
}

void SoundManager::ClearStoppedSound() {
    // Resetting the clip gives up only this source's share; the audio data stays alive while
    // another owner holds it.
    if (_musicAudioSource && !_musicAudioSource->IsPlaying()) _musicAudioSource->clip.reset();
    for (const auto& source : _sfxAudioSources)
        if (source && !source->IsPlaying()) source->clip.reset();
}

std::string SoundManager::GetData() { return ToJson(_saveData); }

void SoundManager::SetData(const std::string& data) {
    // Parsing goes into a local, so malformed data throws with the current settings untouched.
    // Empty data skips parsing and restores the defaults of SaveData.
    SaveData loaded;
    if (!data.empty() && !FromJson(data, loaded)) throw std::invalid_argument("SoundManager data is not a JSON object");
    _saveData = loaded;
    // Unlike the setters, loading raises no events and leaves _dataChanged as it was, so a
    // listener that displays these values is not told of the new ones.
    ApplyMusicMixer();
    ApplySfxMixer();
}

}  // namespace Mosskit
