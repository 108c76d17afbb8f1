#pragma once

#include "framework/core/singleton_mono.h"

#include <memory>

namespace Mosskit {
class SoundSO;
}

namespace Corvane {

// The game's background music and button click over the framework's sound manager.
class GameSound final : public Mosskit::SingletonMono<GameSound> {
public:
    // Editor settings; an empty one plays nothing.
    std::shared_ptr<Mosskit::SoundSO> _bgmSoundSO;
    std::shared_ptr<Mosskit::SoundSO> _buttonSoundSO;

    // Looping music at the asset's own volume and pitch, without a fade.
    void PlayBGM();
    // Fades the music out over 0.5 s.
    void StopBGM();
    // One click as a sound effect.
    void PlayButtonSFX();
};

}  // namespace Corvane
