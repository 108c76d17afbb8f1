#pragma once

#include "engine/core/object.h"
#include "framework/ui/base_ui_view.h"
#include "game/profile/user_data.h"

namespace engine {
class GameObject;
}

namespace Corvane {

// "TutorialPopup": the hint for the current tutorial step, on top of everything and letting the
// pointer pass through. While open it follows UserData::OnTutorialChanged; at Complete it closes
// itself with destroy, from inside that dispatch, and is never opened again.
class TutorialPopup final : public Mosskit::BaseUIView {
public:
    // Editor settings: one hint per step before completion.
    engine::Ref<engine::GameObject> _tutorialShoot;
    engine::Ref<engine::GameObject> _tutorialOpenShop;
    engine::Ref<engine::GameObject> _tutorialUpgrade;

    void OnOpen() override;
    void OnClose() override;

protected:
    // A popup torn down while open leaves no handler behind on the static event.
    void OnDestroy() override;

private:
    void OnTutorialChanged(ETutorialState state);
};

}  // namespace Corvane
