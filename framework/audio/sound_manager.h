#pragma once

#include "engine/async/routine.h"
#include "engine/content/json_record.h"
#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "framework/core/singleton_mono.h"
#include "framework/save/isaveable.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AudioClip;
class AudioMixer;
class AudioMixerGroup;
class AudioSource;
}  // namespace engine

namespace Mosskit {

class SoundSO;

// Plays the app's audio: one music channel and `_sfxAudioSourceCount` effect channels, audio
// sources it adds to its own object when it wakes, routed to the music and effects groups of
// `_audioMixer`. The player's settings (on/off and volume of each) are saved under "SoundManager"
// and applied as the groups' volumes in decibels; every change is announced through the static
// events. A scene singleton. Fades run on unscaled time, so they go on while the game is paused.
class SoundManager final : public SingletonMono<SoundManager>, public ISaveable {
public:
    static constexpr std::string_view MUSIC_VOLUME_KEY = "MusicVolume";
    static constexpr std::string_view SFX_VOLUME_KEY = "SFXVolume";

    struct SaveData {
        bool musicStatus = true;
        bool sfxStatus = true;
        float musicVolume = 1.0f;  // stored as set; clamped only when applied to the mixer
        float sfxVolume = 1.0f;
    };

    // Raised by the setters with the new value, after the mixer got it and before the record is
    // marked changed. SetData raises none of them.
    static engine::Event<float> OnMusicVolumeChanged;
    static engine::Event<float> OnSfxVolumeChanged;
    static engine::Event<bool> OnMusicStatusChanged;
    static engine::Event<bool> OnSfxStatusChanged;

    // Editor settings, read when the manager wakes. Without a mixer the volumes are not applied.
    std::shared_ptr<engine::AudioMixer> _audioMixer;
    std::shared_ptr<engine::AudioMixerGroup> _musicMixerGroup;
    std::shared_ptr<engine::AudioMixerGroup> _sfxMixerGroup;
    int _sfxAudioSourceCount = 10;

    // Setting a value equal to the stored one does nothing. Otherwise: store it, apply that group's
    // mixer volume, raise its event, mark the record changed, in that order.
    bool MusicStatus() const { return _saveData.musicStatus; }
    void SetMusicStatus(bool status);
    bool SFXStatus() const { return _saveData.sfxStatus; }
    void SetSFXStatus(bool status);
    float MusicVolume() const { return _saveData.musicVolume; }
    void SetMusicVolume(float volume);
    float SFXVolume() const { return _saveData.sfxVolume; }
    void SetSFXVolume(float volume);

    // Asset forms: volume = soundSO.volume * volumeScale; pitch = soundSO.pitch, or a draw in
    // [minRandomPitch, maxRandomPitch] when randomPitch, times pitchScale. Clip forms take volume and
    // pitch as given. A fadeTime above 0 fades the channel in from 0 over that many seconds. A play
    // or a stop ends any fade still running on its channel.
    void PlayMusic(const SoundSO& soundSO, bool loop = true, float volumeScale = 1.0f, float pitchScale = 1.0f,
                   bool ignoreListnerPause = false, bool ignoreLisnerVolume = false, float fadeTime = 0.0f);
    void PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, bool loop = true, float volume = 1.0f,
                   float pitch = 1.0f, bool ignoreListnerPause = false, bool ignoreLisnerVolume = false,
                   float fadeTime = 0.0f);
    // Resource forms: the asset or clip loaded from Resources by path; a missing one is logged as an
    // error and nothing plays.
    void PlayMusicResourceSO(std::string_view soundSOPath, bool loop = true, float volumeScale = 1.0f,
                             float pitchScale = 1.0f, bool ignoreListnerPause = false, bool ignoreLisnerVolume = false,
                             float fadeTime = 0.0f);
    void PlayMusicResource(std::string_view audioClipPath, bool loop = true, float volume = 1.0f, float pitch = 1.0f,
                           bool ignoreListnerPause = false, bool ignoreLisnerVolume = false, float fadeTime = 0.0f);

    // Effects play on the first channel that is not playing and return it (valid while the manager
    // lives); with every channel busy they log "Cannot get audioSource" and return null.
    engine::AudioSource* PlaySFX(const SoundSO& soundSO, bool loop = false, float volumeScale = 1.0f,
                                 float pitchScale = 1.0f, bool ignoreListnerPause = false,
                                 bool ignoreLisnerVolume = false, float fadeTime = 0.0f);
    engine::AudioSource* PlaySFX(const std::shared_ptr<engine::AudioClip>& clip, bool loop = false, float volume = 1.0f,
                                 float pitch = 1.0f, bool ignoreListnerPause = false, bool ignoreLisnerVolume = false,
                                 float fadeTime = 0.0f);
    engine::AudioSource* PlaySFXResourceSO(std::string_view soundSOPath, bool loop = false, float volumeScale = 1.0f,
                                           float pitchScale = 1.0f, bool ignoreListnerPause = false,
                                           bool ignoreLisnerVolume = false, float fadeTime = 0.0f);
    engine::AudioSource* PlaySFXResource(std::string_view audioClipPath, bool loop = false, float volume = 1.0f,
                                         float pitch = 1.0f, bool ignoreListnerPause = false,
                                         bool ignoreLisnerVolume = false, float fadeTime = 0.0f);

    // At once with fadeTime <= 0; otherwise the volume fades from where it is to 0 over fadeTime
    // seconds of unscaled time and the channel stops when the fade ends.
    void StopMusic(float fadeTime = 0.0f);
    // Drops the clip of every channel that is not playing.
    void ClearStoppedSound();

    std::string SaveKey() const override { return "SoundManager"; }
    bool DataChanged() const override { return _dataChanged; }
    void SetDataChanged(bool changed) override { _dataChanged = changed; }
    std::string GetData() override;
    // "" starts from the defaults; then both mixer volumes are applied. No event, and the change flag
    // is left alone. A text that is not a JSON object throws and changes nothing.
    void SetData(const std::string& data) override;
    void OnAllDataLoaded() override {}

protected:
    void Awake() override;
    // Applies the mixer volumes one frame after the first frame.
    void Start() override;

private:
    engine::AudioSource* AddChannel(const std::shared_ptr<engine::AudioMixerGroup>& group);
    void PlayOnChannel(engine::AudioSource& source, engine::TweenHandle& fade,
                       const std::shared_ptr<engine::AudioClip>& clip, bool loop, float volume, float pitch,
                       bool ignoreListnerPause, bool ignoreLisnerVolume, float fadeTime);
    engine::Routine ApplyMixerOnNextFrame();
    void ApplyMusicMixer();
    void ApplySfxMixer();
    void ApplyMixer(std::string_view parameter, bool status, float volume);

    SaveData _saveData;
    bool _dataChanged = false;
    engine::Ref<engine::AudioSource> _musicAudioSource;
    std::vector<engine::Ref<engine::AudioSource>> _sfxAudioSources;
    // The fade running on each channel, if any: the music's, and one per effect channel.
    engine::TweenHandle _musicFade;
    std::vector<engine::TweenHandle> _sfxFades;
};

ENGINE_JSON_RECORD(SoundManager::SaveData, musicStatus, sfxStatus, musicVolume, sfxVolume)

}  // namespace Mosskit
