/*
 * Shows the hint that matches the profile's tutorial state while the popup is open, and closes the
 * popup once the tutorial is complete. OnOpen subscribes first and then feeds the current state
 * through the same handler, so opening and later changes take one path.
 */
#include "game/screens/tutorial_popup.h"

#include "engine/core/game_object.h"

namespace Corvane {
namespace {

void Show(const engine::Ref<engine::GameObject>& hint, bool shown) {
    if (hint) hint->SetActive(shown);
}

}  // namespace

void TutorialPopup::OnOpen() {
    BaseUIView::OnOpen();
    UserData::OnTutorialChanged.Add(this, &TutorialPopup::OnTutorialChanged);
    if (UserData* profile = UserData::I()) OnTutorialChanged(profile->TutorialState());
}

void TutorialPopup::OnClose() {
    BaseUIView::OnClose();
    UserData::OnTutorialChanged.Remove(this, &TutorialPopup::OnTutorialChanged);
}

void TutorialPopup::OnDestroy() { UserData::OnTutorialChanged.Remove(this, &TutorialPopup::OnTutorialChanged); }

void TutorialPopup::OnTutorialChanged(ETutorialState state) {
    Show(_tutorialShoot, state == ETutorialState::Shoot);
    Show(_tutorialOpenShop, state == ETutorialState::OpenShop);
    Show(_tutorialUpgrade, state == ETutorialState::Upgrade);
    // Kept last, since the close destroys the popup and its hints.
    if (state == ETutorialState::Complete) CloseSelf(true);
}

}  // namespace Corvane
