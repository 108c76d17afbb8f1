/*
 * Switches the in-level view between its pre-battle group and its battle group. Opening picks the
 * group from the level's state: a level not yet started shows the first and subscribes to the
 * tank's state event, whose first change to attack swaps the groups; a level already under way
 * goes straight to the second. Closing drops the subscription and hides both groups.
 */
#include "game/screens/main_menu.h"

#include "engine/core/game_object.h"
#include "engine/core/static_state.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_manager.h"
#include "game/level/game_manager.h"
#include "game/screens/battle_group_ui.h"
#include "game/screens/pre_battle_group_ui.h"

#include <cmath>

namespace Corvane {
namespace {

engine::Ref<MainMenu> instance;
const engine::StaticReset reset([] { instance = {}; });

}  // namespace

MainMenu* MainMenu::I() { return instance.Get(); }

void MainMenu::Awake() { instance = engine::Ref<MainMenu>(this); }

engine::Vector2 MainMenu::GetCenterAimScreenPos() const {
    if (!_aimCenterTf) {
        return {0.5f * static_cast<float>(engine::Screen::Width()),
                0.5f * static_cast<float>(engine::Screen::Height())};
    }
    const engine::Vector3 world = _aimCenterTf->Position();
    float scale = 1.0f;
    if (auto* ui = Mosskit::UIManager::I())
        if (engine::Canvas* canvas = ui->RootCanvas()) scale = canvas->ScaleFactor();
    // With a scale factor of 1.5, x = 100.5 becomes 150.75, rounds to 151 and is returned as about
    // 100.67. Without a manager or canvas the scale stays 1.
    return {std::round(world.x * scale) / scale, std::round(world.y * scale) / scale};
}

void MainMenu::OnOpen() {
    BaseUIView::OnOpen();
    const GameManager* level = GameManager::I();
    // A missing game manager counts as a fresh level.
    if (level != nullptr && level->GameState() != EGameState::None) {
        // Reopened after a revive: straight back to the HUD, in cover.
        ShowBattleGroup(false);
        return;
    }
    PlayerTank::OnStateChanged.Add(this, &MainMenu::PlayerTank_OnStateChanged);
    SetGroupsShown(true, false);
}

void MainMenu::OnClose() {
    BaseUIView::OnClose();
    // The view can close before the tank has risen, with the subscription still live.
    PlayerTank::OnStateChanged.Remove(this, &MainMenu::PlayerTank_OnStateChanged);
    SetGroupsShown(false, false);
}

void MainMenu::PlayerTank_OnStateChanged(PlayerTank::EState state) {
    if (state != PlayerTank::EState::ChangeToAttack) return;
    // Dropped at the first rise, so that later rises in the level do not run the swap again.
    PlayerTank::OnStateChanged.Remove(this, &MainMenu::PlayerTank_OnStateChanged);
    // The group subscribes to this very event as it is enabled; dispatch runs on a snapshot, so it
    // misses this rise and is put into the aim look here.
    ShowBattleGroup(true);
}

void MainMenu::ShowBattleGroup(bool isAim) {
    SetGroupsShown(false, true);
    if (_battleGroup) _battleGroup->UpdateUI(isAim, true);
}

void MainMenu::SetGroupsShown(bool preBattle, bool battle) {
    if (_preBattleGroup) _preBattleGroup->gameObject()->SetActive(preBattle);
    if (_battleGroup) _battleGroup->gameObject()->SetActive(battle);
}

}  // namespace Corvane
