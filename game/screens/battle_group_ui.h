#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "game/level/game_manager.h"
#include "game/player/player_tank.h"

#include <cstdint>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace Corvane {

// The battle HUD inside "MainMenu": kill counter, health bar, reload bar, aim button, settings and
// restart buttons, and the zoomed-aim overlay. A passive view of the level run and the tank that
// holds its subscriptions only while enabled; it switches between the cover look and the aim look
// with the tank's state.
class BattleGroupUI final : public engine::Behaviour {
public:
    static constexpr float kFadeDuration = 0.33f;  // seconds of the aim overlay's fade

    // Editor settings.
    engine::Ref<engine::Label> _enemyCountTMP;
    engine::Ref<engine::Image> _playerHPImage;  // filled
    engine::Ref<engine::GameObject> _settingsRestartGroup;
    engine::Ref<engine::GameObject> _normalCrosshair;
    engine::Ref<engine::GameObject> _aimButton;
    engine::Ref<engine::Button> _restartButton;
    engine::Ref<engine::CanvasGroup> _aimGroup;
    engine::Ref<engine::GameObject> _reloadingBar;
    engine::Ref<engine::Image> _reloadingBarFill;  // filled

    // The aim look (overlay, no buttons) or the cover look; immediately, or with the overlay's fade.
    void UpdateUI(bool isAim, bool isImmediately);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayerTank_OnStateChanged(PlayerTank::EState state);
    void GameManager_OnEnemyRemainCountChanged(int32_t remain);
    void PlayerTank_OnCurHealthChanged(float health);
    void PlayerTank_OnReloadProgressChanged(float progress);
    void OnRestartClicked();
    void SetAimGroupShown(bool shown);
    bool ReloadBarShown() const;

    // A restart waits on its interstitial; a second press meanwhile would load the level twice.
    bool _isRestarting = false;
};

}  // namespace Corvane
