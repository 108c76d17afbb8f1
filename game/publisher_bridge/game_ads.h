#pragma once

#include "framework/core/singleton_mono.h"
#include "publisher_sdk/ads/orvex_resutl_ads.h"

#include <cstdint>
#include <functional>

namespace Corvane {

// The thin ads facade the screens call, in the persistent scene "Main": it hands each request to
// the publisher bridge without waiting for it. Without the bridge an ad request does nothing.
class GameAds final : public Mosskit::SingletonMono<GameAds> {
public:
    // The bottom banner, straight through the SDK.
    void ShowBanner();
    // An interstitial through OrvexSDKAdapter::ShowInter; the callback (may be empty) gets the
    // outcome.
    void ShowInter(std::function<void(bool)> callback = {});
    // A rewarded video through OrvexSDKAdapter::ShowReward; the callback (may be empty) gets the
    // outcome.
    void ShowReward(Orvex::SDK::Ads::RewardAdsPosition rewardAdsPosition, std::function<void(bool)> callback);

    // The same through the scene's instance; without one the ad counts as failed, so a caller that
    // waits on it never hangs.
    static void TryShowInter(const std::function<void(bool)>& callback);
    static void TryShowReward(Orvex::SDK::Ads::RewardAdsPosition rewardAdsPosition,
                              const std::function<void(bool)>& callback);

private:
    int32_t _showInterCallCount = 0;  // interstitial requests so far; nothing reads it
};

}  // namespace Corvane
