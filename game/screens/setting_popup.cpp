/*
 * Turns button presses into changes on the vibration and sound managers and shows the managers'
 * state as ticks. A press doesn't touch a tick itself: it sets the manager, and the status
 * handlers redraw when the manager reports the change. The button handlers are added once at
 * Awake, while the status handlers last from OnOpen until OnClose or OnDestroy.
 */
#include "game/screens/setting_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/vibration_manager.h"
#include "game/app/game_sound.h"

namespace Corvane {
namespace {

void PlayClick() {
    if (GameSound* sound = GameSound::I()) sound->PlayButtonSFX();
}

void Show(const engine::Ref<engine::GameObject>& tick, bool shown) {
    if (tick) tick->SetActive(shown);
}

}  // namespace

void SettingPopup::Awake() {
    if (_backButton) _backButton->onClick.Add(this, &SettingPopup::OnBackClicked);
    if (_musicButton) _musicButton->onClick.Add(this, &SettingPopup::OnMusicClicked);
    if (_vibrateButton) _vibrateButton->onClick.Add(this, &SettingPopup::OnVibrateClicked);
}

void SettingPopup::OnDestroy() { Unsubscribe(); }

void SettingPopup::OnOpen() {
    BaseUIView::OnOpen();
    // Each tick gets a handler for later changes and one direct read, since a change made while
    // the popup was closed reached no handler here.
    Mosskit::VibrationManager::OnStatusChanged.Add(this, &SettingPopup::OnVibrationStatusChanged);
    if (auto* vibration = Mosskit::VibrationManager::I()) Show(_vibrateTick, vibration->Status());
    Mosskit::SoundManager::OnMusicStatusChanged.Add(this, &SettingPopup::OnMusicStatusChanged);
    if (auto* sound = Mosskit::SoundManager::I()) Show(_soundTick, sound->MusicStatus());
}

void SettingPopup::OnClose() {
    BaseUIView::OnClose();
    Unsubscribe();
}

// Reached from both OnClose and OnDestroy, so it can run twice for one opening.
void SettingPopup::Unsubscribe() {
    Mosskit::VibrationManager::OnStatusChanged.Remove(this, &SettingPopup::OnVibrationStatusChanged);
    Mosskit::SoundManager::OnMusicStatusChanged.Remove(this, &SettingPopup::OnMusicStatusChanged);
}

void SettingPopup::OnVibrationStatusChanged(bool status) { Show(_vibrateTick, status); }

void SettingPopup::OnMusicStatusChanged(bool status) { Show(_soundTick, status); }

void SettingPopup::OnVibrateClicked() {
    PlayClick();
    if (auto* vibration = Mosskit::VibrationManager::I()) vibration->SetStatus(!vibration->Status());
}

void SettingPopup::OnMusicClicked() {
    // The click goes out before the switch: heard when switching off, silent when switching on.
    PlayClick();
    auto* sound = Mosskit::SoundManager::I();
    if (sound == nullptr) return;
    sound->SetMusicStatus(!sound->MusicStatus());
    // Effects copy the music status read back after the switch instead of flipping their own, so
    // the two can't stay apart: music on with effects off becomes both off.
    sound->SetSFXStatus(sound->MusicStatus());
}

void SettingPopup::OnBackClicked() {
    PlayClick();
    CloseSelf();
}

}  // namespace Corvane
