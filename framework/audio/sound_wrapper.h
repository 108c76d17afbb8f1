#pragma once

#include "engine/core/behaviour.h"

#include <memory>

namespace Mosskit {

class SoundSO;

// Plays one sound asset from a scene object, as music or as an effect, with its own settings.
class SoundWrapper final : public engine::Behaviour {
public:
    std::shared_ptr<Mosskit::SoundSO> _soundSO;
    bool isSFX = false;
    bool autoPlayAtEnable = false;  // plays each time the wrapper is enabled
    bool loop = false;
    float volumeScale = 1.0f;
    float pitchScale = 1.0f;
    bool ignoreListnerPause = false;
    bool ignoreLisnerVolume = false;
    float fadeTime = 0.0f;  // seconds of fade-in; 0 or less: none

    const std::shared_ptr<Mosskit::SoundSO>& SoundSO() const { return _soundSO; }

    // The asset as an effect (isSFX) or as music, with the settings above. Without an asset it
    // logs an error and plays nothing.
    void Play();

protected:
    void OnEnable() override;
};

}  // namespace Mosskit
