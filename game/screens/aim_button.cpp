/*
 * Turns a press into the tank's move to attack, after consulting the profile's tutorial step.
 * Without a profile instance the step counts as Complete, so the press acts as in normal play.
 */
#include "game/screens/aim_button.h"

#include "framework/ui/ui_manager.h"
#include "game/player/player_tank.h"
#include "game/profile/user_data.h"

namespace Corvane {

void AimButton::OnPointerDown(engine::PointerEventData&) {
    const UserData* profile = UserData::I();
    const ETutorialState step = profile != nullptr ? profile->TutorialState() : ETutorialState::Complete;
    if (step == ETutorialState::OpenShop) return;
    if (step == ETutorialState::Shoot)
        if (auto* ui = Mosskit::UIManager::I()) ui->Close("TutorialPopup");
    if (PlayerTank* tank = PlayerTank::I()) tank->ChangeToAttack();
}

}  // namespace Corvane
