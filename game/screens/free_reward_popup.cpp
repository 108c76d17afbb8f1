/*
 * Wires the popup's buttons to the ad and offerwall services. The money reward is paid here from
 * the ad's result callback, while the gem video and the offerwall are only started from here.
 */
#include "game/screens/free_reward_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/app/game_sound.h"
#include "game/profile/user_data.h"
#include "game/publisher_bridge/game_ads.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"

#include <fmt/format.h>

namespace Corvane {

using Orvex::SDK::Ads::RewardAdsPosition;

void FreeRewardPopup::Awake() {
    if (_backButton) _backButton->onClick.Add(this, &FreeRewardPopup::OnBackClicked);
    if (_freeRewardButton) _freeRewardButton->onClick.Add(this, &FreeRewardPopup::OnFreeRewardClicked);
    if (_tapjoyButton) _tapjoyButton->onClick.Add(this, &FreeRewardPopup::OnTapjoyClicked);
    if (_freeGemButton) _freeGemButton->onClick.Add(this, &FreeRewardPopup::OnFreeGemClicked);
    // The caption and the payout use the same constant, so changing the amount changes both.
    if (_freeRewardTMP) _freeRewardTMP->text = fmt::format("+{0}", FREE_REWARD_AMOUNT);
}

void FreeRewardPopup::OnBackClicked() {
    if (GameSound* sound = GameSound::I()) sound->PlayButtonSFX();
    CloseSelf();
}

void FreeRewardPopup::OnFreeRewardClicked() {
    auto* ads = GameAds::I();
    if (ads == nullptr) return;
    // The reward may arrive after this popup closed: the callback holds nothing of it.
    ads->ShowReward(RewardAdsPosition::Normal, [](bool success) {
        // A video that fails pays nothing, and the popup gives no message about it.
        if (!success) return;
        if (UserData* profile = UserData::I()) profile->AddCurrency(FREE_REWARD_AMOUNT, true);
    });
}

void FreeRewardPopup::OnTapjoyClicked() {
    if (auto* adapter = OrvexSDKAdapter::I()) adapter->OpenTapJoy();
}

void FreeRewardPopup::OnFreeGemClicked() {
    // The empty callback means the result is not handled here, so no gems are added by this popup.
    if (auto* ads = GameAds::I()) ads->ShowReward(RewardAdsPosition::Shop, {});
}

}  // namespace Corvane
