#include "game/screens/dialog_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/app/game_sound.h"

#include <utility>

namespace Corvane {

void DialogPopup::Init(std::function<void()> buttonAction, std::string des, std::string buttonText) {
    _buttonAction = std::move(buttonAction);
    if (_desTMP) _desTMP->text = std::move(des);
    if (_buttonTMP) _buttonTMP->text = std::move(buttonText);
}

void DialogPopup::Awake() {
    if (_button) _button->onClick.Add(this, &DialogPopup::OnButtonClicked);
}

void DialogPopup::OnButtonClicked() {
    if (GameSound* sound = GameSound::I()) sound->PlayButtonSFX();
    // The action may reopen this dialog and Init it with a new action, which would destroy the
    // stored one while it runs: run a copy.
    const std::function<void()> action = _buttonAction;
    CloseSelf();
    if (action) action();
}

}  // namespace Corvane
