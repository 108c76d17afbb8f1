/*
 * Keeps the battle display in step with static events of the tank and the level. OnEnable
 * subscribes and also reads enemy count and health once, since changes raised while the group was
 * disabled went unheard; OnDisable drops the same subscriptions. Tank state changes go to
 * UpdateUI, which swaps the normal controls for the aim group and fades it. The aim button is
 * shared between the reload handler and the end of the fade-out, so a change to one has to
 * consider the other.
 */
#include "game/screens/battle_group_ui.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/app/game_sound.h"
#include "game/app/main_manager.h"
#include "game/publisher_bridge/game_ads.h"

#include <fmt/format.h>

namespace Corvane {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ReloadLevel() {
    if (MainManager* main = MainManager::I()) main->LoadLevel();
}

}  // namespace

void BattleGroupUI::Awake() {
    if (_restartButton) _restartButton->onClick.Add(this, &BattleGroupUI::OnRestartClicked);
}

void BattleGroupUI::OnEnable() {
    PlayerTank::OnStateChanged.Add(this, &BattleGroupUI::PlayerTank_OnStateChanged);
    GameManager::OnEnemyRemainCountChanged.Add(this, &BattleGroupUI::GameManager_OnEnemyRemainCountChanged);
    if (const GameManager* level = GameManager::I()) GameManager_OnEnemyRemainCountChanged(level->EnemyRemainCount());
    PlayerTank::OnCurHealthChanged.Add(this, &BattleGroupUI::PlayerTank_OnCurHealthChanged);
    if (const PlayerTank* tank = PlayerTank::I()) PlayerTank_OnCurHealthChanged(tank->CurHealth());
    PlayerTank::OnReloadProgressChanged.Add(this, &BattleGroupUI::PlayerTank_OnReloadProgressChanged);
    // Reload progress has no starting read, so the bar begins hidden and the next progress event
    // decides.
    SetShown(_reloadingBar, false);
}

void BattleGroupUI::OnDisable() {
    PlayerTank::OnStateChanged.Remove(this, &BattleGroupUI::PlayerTank_OnStateChanged);
    GameManager::OnEnemyRemainCountChanged.Remove(this, &BattleGroupUI::GameManager_OnEnemyRemainCountChanged);
    PlayerTank::OnCurHealthChanged.Remove(this, &BattleGroupUI::PlayerTank_OnCurHealthChanged);
    PlayerTank::OnReloadProgressChanged.Remove(this, &BattleGroupUI::PlayerTank_OnReloadProgressChanged);
    SetAimGroupShown(false);
    // The group is hidden when its level ends or reloads: the next level may restart again.
    _isRestarting = false;
}

void BattleGroupUI::GameManager_OnEnemyRemainCountChanged(int32_t remain) {
    const GameManager* level = GameManager::I();
    const int32_t total = level != nullptr ? level->EnemyTotalCount() : 0;
    // Counts up: with 8 enemies in total and 3 remaining it reads 5/8.
    if (_enemyCountTMP) _enemyCountTMP->text = fmt::format("{0}/{1}", total - remain, total);
}

void BattleGroupUI::PlayerTank_OnCurHealthChanged(float health) {
    const PlayerTank* tank = PlayerTank::I();
    const float maxHealth = tank != nullptr ? tank->MaxHealth() : 0.0f;
    // Without a maximum the ratio means nothing (0/0 is not a number); the bar reads empty.
    if (_playerHPImage) _playerHPImage->SetFillAmount(maxHealth > 0.0f ? health / maxHealth : 0.0f);
}

void BattleGroupUI::PlayerTank_OnReloadProgressChanged(float progress) {
    // At 0.4 the bar is shown with a fill of 0.4 and the aim button is hidden; at 1 the two swap.
    SetShown(_reloadingBar, progress < 1.0f);
    if (_reloadingBarFill) _reloadingBarFill->SetFillAmount(progress);
    // The tank writes exactly 1 at the reload's end.
    SetShown(_aimButton, progress == 1.0f);
}

void BattleGroupUI::PlayerTank_OnStateChanged(PlayerTank::EState state) {
    if (state == PlayerTank::EState::ChangeToAttack)
        UpdateUI(true, false);
    else if (state == PlayerTank::EState::ChangeToCover)
        UpdateUI(false, false);
}

void BattleGroupUI::UpdateUI(bool isAim, bool isImmediately) {
    // A fade-out still running would, at its end, hide the aim group and bring the settings back
    // in the middle of a new aim. SetTarget below is what ties the fade to the group for this
    // call.
    if (_aimGroup) engine::Tweens::KillTweensOf(_aimGroup.Get(), false);
    if (isImmediately) {
        SetShown(_settingsRestartGroup, !isAim);
        SetShown(_normalCrosshair, !isAim);
        SetShown(_aimButton, !isAim);
        SetAimGroupShown(isAim);
        if (_aimGroup) _aimGroup->SetAlpha(isAim ? 1.0f : 0.0f);
        return;
    }
    if (isAim) {
        SetShown(_settingsRestartGroup, false);
        SetShown(_normalCrosshair, false);
        SetShown(_aimButton, false);
        SetAimGroupShown(true);
    } else {
        SetShown(_normalCrosshair, true);
    }
    if (!_aimGroup) return;
    engine::CanvasGroup* group = _aimGroup.Get();
    // Starts from the current alpha, so a fade cut short at 0.6 continues from 0.6.
    auto fade = engine::Tweens::To([group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); },
                                   isAim ? 1.0f : 0.0f, kFadeDuration)
                    .SetEase(engine::Ease::Linear)
                    .SetTarget(_aimGroup);
    if (isAim) return;
    engine::Ref<BattleGroupUI> self(this);
    // The group is switched off only once the fade has ended, since an inactive group would not be
    // seen fading.
    fade.OnComplete([self] {
        if (!self) return;
        SetShown(self->_settingsRestartGroup, true);
        // During a reload the button stays hidden here; PlayerTank_OnReloadProgressChanged brings
        // it back at progress 1.
        if (!self->ReloadBarShown()) SetShown(self->_aimButton, true);
        self->SetAimGroupShown(false);
    });
}

void BattleGroupUI::OnRestartClicked() {
    if (_isRestarting) return;
    // Stays set until OnDisable, so further presses while the interstitial runs request no second
    // ad and no second reload.
    _isRestarting = true;
    if (GameSound* sound = GameSound::I()) sound->PlayButtonSFX();
    GameAds* ads = GameAds::I();
    if (ads == nullptr) {
        ReloadLevel();
        return;
    }
    // The level reloads whatever the interstitial did; the callback holds nothing of this group.
    ads->ShowInter([](bool) { ReloadLevel(); });
}

void BattleGroupUI::SetAimGroupShown(bool shown) {
    if (_aimGroup) _aimGroup->gameObject()->SetActive(shown);
}

bool BattleGroupUI::ReloadBarShown() const { return _reloadingBar && _reloadingBar->ActiveSelf(); }

}  // namespace Corvane
