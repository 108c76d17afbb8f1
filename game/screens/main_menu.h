#pragma once

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "framework/ui/base_ui_view.h"
#include "game/player/player_tank.h"

namespace engine {
class RectTransform;
}

namespace Corvane {

class BattleGroupUI;
class PreBattleGroupUI;

// "MainMenu": the in-level view the level run opens at a level's start and after a revive, and
// closes at win, loss and level load. It shows exactly one of its groups: the pre-battle group
// until the tank first rises in a fresh level, then the battle HUD for the rest of the level. It
// is cached by the view manager and reused for every level.
class MainMenu final : public Mosskit::BaseUIView {
public:
    // Editor settings.
    engine::Ref<PreBattleGroupUI> _preBattleGroup;
    engine::Ref<BattleGroupUI> _battleGroup;
    engine::Ref<engine::RectTransform> _aimCenterTf;  // the aim-centre marker

    // The menu that woke last; null before any did or once it is destroyed.
    static MainMenu* I();

    // The aim-centre marker's world position snapped to whole pixels of the root canvas: screen
    // pixels, since the root canvas draws in screen space. The screen's middle without a marker.
    engine::Vector2 GetCenterAimScreenPos() const;

    void OnOpen() override;
    void OnClose() override;

protected:
    void Awake() override;

private:
    void PlayerTank_OnStateChanged(PlayerTank::EState state);
    void ShowBattleGroup(bool isAim);
    void SetGroupsShown(bool preBattle, bool battle);
};

}  // namespace Corvane
