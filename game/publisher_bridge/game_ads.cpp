/*
 * Passes ad requests on to the publisher layer: the banner goes straight to the SDK, while
 * interstitials and rewarded videos start a detached task on the adapter that reports through the
 * callback. The static variants look up the scene instance first.
 */
#include "game/publisher_bridge/game_ads.h"

#include "game/publisher_bridge/orvex_sdk_adapter.h"
#include "publisher_sdk/facade/orvex_support.h"

#include <utility>

namespace Corvane {

void GameAds::ShowBanner() { Orvex::SDK::OrvexSupport::ShowBanner(Orvex::SDK::Ads::OrvexBannerPosition::BOTTOM); }

void GameAds::ShowInter(std::function<void(bool)> callback) {
    _showInterCallCount += 1;
    if (auto* adapter = OrvexSDKAdapter::I()) adapter->ShowInter(std::move(callback)).Forget();
}

void GameAds::ShowReward(Orvex::SDK::Ads::RewardAdsPosition rewardAdsPosition, std::function<void(bool)> callback) {
    if (auto* adapter = OrvexSDKAdapter::I()) adapter->ShowReward(rewardAdsPosition, std::move(callback)).Forget();
}

void GameAds::TryShowInter(const std::function<void(bool)>& callback) {
    if (GameAds* ads = I()) {
        ads->ShowInter(callback);
    } else if (callback) {
        // Runs before this call returns, so the caller must be ready for the answer by then.
        callback(false);
    }
}

void GameAds::TryShowReward(Orvex::SDK::Ads::RewardAdsPosition rewardAdsPosition,
                            const std::function<void(bool)>& callback) {
    if (GameAds* ads = I()) {
        ads->ShowReward(rewardAdsPosition, callback);
    } else if (callback) {
        callback(false);
    }
}

}  // namespace Corvane
