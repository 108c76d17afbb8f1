#pragma once

#include "engine/core/object.h"
#include "framework/ui/base_ui_view.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Corvane {

// "SettingsPopup": the vibration switch and one switch for both music and sound effects. While
// open it follows the managers' status events, so each tick shows exactly when its switch is on.
class SettingPopup final : public Mosskit::BaseUIView {
public:
    // Editor settings.
    engine::Ref<engine::Button> _vibrateButton;
    engine::Ref<engine::Button> _musicButton;
    engine::Ref<engine::Button> _backButton;
    engine::Ref<engine::GameObject> _vibrateTick;  // shown while vibration is on
    engine::Ref<engine::GameObject> _soundTick;    // shown while music is on

    void OnOpen() override;
    void OnClose() override;

protected:
    void Awake() override;
    // A popup torn down while open leaves no handler behind on the static events.
    void OnDestroy() override;

private:
    void Unsubscribe();
    void OnVibrationStatusChanged(bool status);
    void OnMusicStatusChanged(bool status);
    void OnVibrateClicked();
    void OnMusicClicked();
    void OnBackClicked();
};

}  // namespace Corvane
