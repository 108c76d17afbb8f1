#pragma once

#include "framework/core/singleton_mono.h"
#include "publisher_sdk/ads/orvex_resutl_ads.h"

#include <functional>

namespace Corvane {

// The thin ads facade the screens call, in the persistent scene "Main": it hands each request to
// the publisher bridge without waiting for it.
class GameAds final : public Mosskit::SingletonMono<GameAds> {
public:
    // The bottom banner through the SDK.
    void ShowBanner();
    // A rewarded video through OrvexSDKAdapter::ShowReward; the callback (may be empty) gets the
    // outcome. Nothing happens without the bridge.
    void ShowReward(Orvex::SDK::Ads::RewardAdsPosition rewardAdsPosition, std::function<void(bool)> callback);
};

}  // namespace Corvane
