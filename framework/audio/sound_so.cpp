/*
 * Forwards a sound asset's play calls to the SoundManager, passing the asset itself so that its
 * volume and pitch are worked out there. Both methods look the manager up on every call and keep
 * no pointer, so neither relies on one found for an earlier play.
 */
#include "framework/audio/sound_so.h"

#include "framework/audio/sound_manager.h"
#include "framework/core/logger.h"

namespace Mosskit {
namespace {
SoundManager* Manager() {
    SoundManager* manager = SoundManager::I();
    if (manager == nullptr) Logger::LogError("Cannot play a sound: there is no SoundManager");
    return manager;
}
}  // namespace

void SoundSO::PlayMusic(bool loop, float volumeScale, float pitchScale, bool ignoreListnerPause,
                        bool ignoreLisnerVolume, float fadeTime) const {
    if (SoundManager* manager = Manager())
        manager->PlayMusic(*this, loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

engine::AudioSource* SoundSO::PlaySFX(bool loop, float volumeScale, float pitchScale, bool ignoreListnerPause,
                                      bool ignoreLisnerVolume, float fadeTime) const {
    SoundManager* manager = Manager();
    // Manager has already logged the error, so null is all that is left to report.
    if (manager == nullptr) return nullptr;
    return manager->PlaySFX(*this, loop, volumeScale, pitchScale, ignoreListnerPause, ignoreLisnerVolume, fadeTime);
}

}  // namespace Mosskit
