/*
 * Pays for the level just won and runs the two ways out of the win screen. OnOpen credits the
 * reward; the next button then goes through an interstitial and the x2 button through a rewarded
 * video, and both end in CRRecieveReward. A press sets _isBusy so that a second one cannot start
 * another payout, and OnOpen clears it for the next use of the view.
 */
#include "game/screens/win_menu.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/app/game_sound.h"
#include "game/level/game_info.h"
#include "game/profile/user_data.h"
#include "game/publisher_bridge/game_ads.h"
#include "game/screens/reward_count.h"

#include <fmt/format.h>

namespace Corvane {

namespace {
void PlayClick() {
    if (GameSound* sound = GameSound::I()) sound->PlayButtonSFX();
}
}  // namespace

void WinMenu::Awake() {
    if (_nextButton) _nextButton->onClick.Add(this, &WinMenu::OnNextClicked);
    if (_x2RewardButton) _x2RewardButton->onClick.Add(this, &WinMenu::OnX2RewardClicked);
}

void WinMenu::OnOpen() {
    BaseUIView::OnOpen();
    _isBusy = false;
    UserData* profile = UserData::I();
    // The index has already moved past the level just won.
    _rewardAmount = GameInfo::GetReward((profile != nullptr ? profile->LevelIndex() : 0) - 1);
    if (_rewardAmountTMP) _rewardAmountTMP->text = fmt::format("{0}", _rewardAmount);
    if (profile == nullptr) return;
    profile->AddCurrency(_rewardAmount, false);
    // Moves on only from the Shoot step, so wins at a later step leave the tutorial where it is.
    if (profile->TutorialState() == ETutorialState::Shoot) profile->SetTutorialState(ETutorialState::OpenShop);
}

void WinMenu::OnNextClicked() {
    if (_isBusy) return;
    _isBusy = true;
    PlayClick();
    // The ad may end after the menu is destroyed; the reference then reads as none and the
    // callback does nothing.
    const engine::Ref<WinMenu> self(this);
    // Whatever the interstitial did, the payout goes on.
    auto payOut = [self](bool) {
        if (self) self->StartRoutine(self->CRRecieveReward());
    };
    GameAds::TryShowInter(payOut);
}

void WinMenu::OnX2RewardClicked() {
    if (_isBusy) return;
    _isBusy = true;
    PlayClick();
    const engine::Ref<WinMenu> self(this);
    auto onReward = [self](bool success) {
        if (!self) return;
        if (!success) {
            self->_isBusy = false;
            return;
        }
        // OnOpen has already paid the reward once, so doubling adds it once more: for 100, 100 on
        // open and 100 here, while the label and the count go on with 200. Adding after the
        // doubling would pay 300 in all.
        if (UserData* profile = UserData::I()) profile->AddCurrency(self->_rewardAmount, false);
        self->_rewardAmount *= 2;
        if (self->_rewardAmountTMP) self->_rewardAmountTMP->text = fmt::format("{0}", self->_rewardAmount);
        self->StartRoutine(self->CRRecieveReward());
    };
    GameAds::TryShowReward(Orvex::SDK::Ads::RewardAdsPosition::Normal, onReward);
}

engine::Routine WinMenu::CRRecieveReward() {
    engine::Routine count = CRCountRewardAndLoadLevel(this, _rewardAmountTMP.Get(), _rewardAmount);
    co_await std::move(count);
}

}  // namespace Corvane
