/*
 * Forwards music and click requests to the framework's sound manager, dropping a request when that
 * manager or the needed sound asset is absent.
 */
#include "game/app/game_sound.h"

#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_so.h"

namespace Corvane {
namespace {
constexpr float kStopBGMFade = 0.5f;
}

void GameSound::PlayBGM() {
    auto* sound = Mosskit::SoundManager::I();
    if (sound == nullptr || !_bgmSoundSO) return;
    sound->PlayMusic(*_bgmSoundSO, true, 1.0f, 1.0f);
}

void GameSound::StopBGM() {
    // Stopping needs no asset, so only the manager is checked.
    if (auto* sound = Mosskit::SoundManager::I()) sound->StopMusic(kStopBGMFade);
}

void GameSound::PlayButtonSFX() {
    auto* sound = Mosskit::SoundManager::I();
    if (sound == nullptr || !_buttonSoundSO) return;
    sound->PlaySFX(*_buttonSoundSO, false, 1.0f, 1.0f);
}

}  // namespace Corvane
