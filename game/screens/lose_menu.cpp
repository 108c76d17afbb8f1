/*
 * Offers a revive for a rewarded video, or a small payout and a level load, while a countdown
 * runs. OnOpen works out the payout and resets the state; Update drives the clock and reveals the
 * retry button. Both buttons share _isBusy, so a press on one shuts out the other until the ad
 * fails or the menu opens again.
 */
#include "game/screens/lose_menu.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/app/game_sound.h"
#include "game/level/game_info.h"
#include "game/level/game_manager.h"
#include "game/profile/user_data.h"
#include "game/publisher_bridge/game_ads.h"
#include "game/screens/reward_count.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Corvane {

namespace {
void PlayClick() {
    if (GameSound* sound = GameSound::I()) sound->PlayButtonSFX();
}

// The level reward shared over the kills, rounded half to even in float; no kills pay nothing.
int32_t ConsolationShare(int32_t levelReward, int32_t kills) {
    if (kills == 0) return 0;
    // A reward of 500 over 8 kills is 62.5 and pays 62, while 1500 over 8 is 187.5 and pays 188.
    // More kills make the share smaller.
    return static_cast<int32_t>(std::nearbyint(static_cast<float>(levelReward) / static_cast<float>(kills)));
}
}  // namespace

void LoseMenu::Awake() {
    if (_retryButton) _retryButton->onClick.Add(this, &LoseMenu::OnRetryClicked);
    if (_continueButton) _continueButton->onClick.Add(this, &LoseMenu::OnContinueClicked);
}

void LoseMenu::OnOpen() {
    BaseUIView::OnOpen();
    // Clears what the previous use left behind, since a retry leaves the flag set.
    _isBusy = false;
    const GameManager* game = GameManager::I();
    // Without a level run the kills count as 0, which makes the reward 0 too.
    const int32_t kills = game != nullptr ? game->EnemyTotalCount() - game->EnemyRemainCount() : 0;
    const UserData* profile = UserData::I();
    _rewardAmount = ConsolationShare(GameInfo::GetReward(profile != nullptr ? profile->LevelIndex() : 0), kills);
    if (_rewardAmountTMP) _rewardAmountTMP->text = fmt::format("{0}", _rewardAmount);
    _timer = MAX_TIME;
    _canUpdate = true;
}

void LoseMenu::Update() {
    if (!_canUpdate || _timer <= 0.0f) return;
    // A frame longer than the time left ends the countdown at 0 rather than below it.
    _timer = std::max(_timer - engine::Time::DeltaTime(), 0.0f);
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time is out.
    if (_clockTMP) _clockTMP->text = fmt::format("{0}", static_cast<int32_t>(std::ceil(_timer)));
    if (_clockFill) _clockFill->SetFillAmount(std::clamp(_timer / MAX_TIME, 0.0f, 1.0f));
    if (_retryButton) _retryButton->gameObject()->SetActive(_timer <= SHOW_NO_THANKS_TIME);
}

void LoseMenu::OnContinueClicked() {
    if (_isBusy) return;
    _isBusy = true;
    // The clock stands still during the video; a failed one resumes it from the same time and
    // frees the buttons.
    _canUpdate = false;
    PlayClick();
    const engine::Ref<LoseMenu> self(this);
    auto onReward = [self](bool success) {
        if (!self) return;
        if (!success) {
            self->_canUpdate = true;
            self->_isBusy = false;
            return;
        }
        if (GameManager* game = GameManager::I()) game->Revive();
        // Revive runs other game code, so the menu is tested again before it is closed.
        if (self) self->CloseSelf();
    };
    GameAds::TryShowReward(Orvex::SDK::Ads::RewardAdsPosition::Normal, onReward);
}

void LoseMenu::OnRetryClicked() {
    if (_isBusy) return;
    _isBusy = true;
    PlayClick();
    const engine::Ref<LoseMenu> self(this);
    // Whatever the interstitial did, the payout goes on.
    auto payOut = [self](bool) {
        // The menu may be gone by the time the interstitial ends, and then no payout is started.
        if (self) self->StartRoutine(self->CRRecieveReward());
    };
    GameAds::TryShowInter(payOut);
}

engine::Routine LoseMenu::CRRecieveReward() {
    _canUpdate = false;
    // The money is credited before the count begins, so it does not depend on the animation
    // reaching its end.
    if (UserData* profile = UserData::I()) profile->AddCurrency(_rewardAmount, false);
    engine::Routine count = CRCountRewardAndLoadLevel(this, _rewardAmountTMP.Get(), _rewardAmount);
    co_await std::move(count);
}

}  // namespace Corvane
