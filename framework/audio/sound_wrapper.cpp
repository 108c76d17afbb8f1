/*
 * Hands the wrapper's settings to its sound asset, which passes them on to the SoundManager; the
 * channel PlaySFX returns is dropped, so Play gives its caller no handle to the effect.
 */
#include "framework/audio/sound_wrapper.h"

#include "framework/audio/sound_so.h"
#include "framework/core/logger.h"

namespace Mosskit {

void SoundWrapper::Play() {
    if (!_soundSO) {
        Logger::LogError("SoundWrapper has no sound to play", this);
        return;
    }
    if (isSFX) {
        _soundSO->PlaySFX(loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
    } else {
        _soundSO->PlayMusic(loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
    }
}

void SoundWrapper::OnEnable() {
    if (autoPlayAtEnable) Play();
}

}  // namespace Mosskit
