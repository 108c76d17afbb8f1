#pragma once

#include "framework/services/ads_records.h"

#include <memory>

namespace Mosskit::Ads {

// The host's view of the adapters' network events, given to the facade's Init. Adapters call it on
// the main thread, from their network's events and when they hand a show to the network.
class IAdsCallbackListener {
public:
    virtual ~IAdsCallbackListener() = default;

    virtual void OnAdsRevenuePaid(const AdsRevenueData& data) = 0;
    // `data` is the request as the caller made it, null when the show came without one.
    virtual void OnRequestShowReward(const std::shared_ptr<AdsShowData>& data) = 0;
    virtual void OnRewardLoaded() = 0;
    virtual void OnRewardLoadFailed() = 0;
    virtual void OnRewardClicked() = 0;
    virtual void OnRewardDisplayed() = 0;
    virtual void OnRewardDisplayFailed() = 0;
    virtual void OnRewardRecieved() = 0;
    virtual void OnRequestShowInter(const std::shared_ptr<AdsShowData>& data) = 0;
    virtual void OnInterLoadFailed() = 0;
    virtual void OnInterLoaded() = 0;
    virtual void OnInterDisplayed() = 0;
    virtual void OnInterClicked() = 0;
    virtual void OnAOADisplayed() = 0;
};

}  // namespace Mosskit::Ads
