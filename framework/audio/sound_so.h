#pragma once

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace Mosskit {

// A sound asset: a clip with its base volume and its pitch rule. Shared through engine::Resources
// (RegisterAsset<SoundSO>) and played through the SoundManager.
class SoundSO final {
public:
    std::string identifier;  // a name for the content; nothing reads it at run time
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;  // used when randomPitch is false
    bool randomPitch = false;
    float minRandomPitch = 1.0f;  // both ends can be drawn
    float maxRandomPitch = 1.0f;

    // The SoundManager's asset forms with this asset. Without a SoundManager nothing plays and an
    // error is logged; PlaySFX then gives null, as it does when every effect channel is busy.
    void PlayMusic(bool loop = true, float volumeScale = 1.0f, float pitchScale = 1.0f, bool ignoreListnerPause = false,
                   bool ignoreLisnerVolume = false, float fadeTime = 0.0f) const;
    engine::AudioSource* PlaySFX(bool loop = false, float volumeScale = 1.0f, float pitchScale = 1.0f,
                                 bool ignoreListnerPause = false, bool ignoreLisnerVolume = false,
                                 float fadeTime = 0.0f) const;
};

}  // namespace Mosskit
