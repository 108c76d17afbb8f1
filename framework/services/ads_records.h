#pragma once

#include "framework/services/ads_types.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Mosskit::Ads {

class IAdsCallbackListener;

// What the facade hands to every adapter it initialises: the banner position to start from and
// the host's listener, which may be absent.
struct AdsAdapterConfig {
    explicit AdsAdapterConfig(EAdsBannerPosition defaultBannerPosition = EAdsBannerPosition::BottomCenter,
                              std::shared_ptr<IAdsCallbackListener> adsCallbackListener = nullptr)
        : defaultBannerPosition(defaultBannerPosition), adsCallbackListener(std::move(adsCallbackListener)) {}

    EAdsBannerPosition defaultBannerPosition;
    std::shared_ptr<IAdsCallbackListener> adsCallbackListener;
};

// One fullscreen show request, shared by the caller, the facade and the adapter that keeps it
// pending until the network reports how the show ended. The callback gets the outcome once.
struct AdsShowData {
    explicit AdsShowData(std::function<void(bool)> callback = {}, std::string location = {}, std::string placement = {},
                         std::string rewardType = {})
        : callback(std::move(callback)),
          location(std::move(location)),
          placement(std::move(placement)),
          rewardType(std::move(rewardType)) {}

    std::function<void(bool)> callback;  // may be empty
    std::string location;
    std::string placement;
    std::string rewardType;
    bool haveReward = false;  // set when the network grants the reward
};

// Gives a request its outcome; a missing request or callback is skipped.
inline void CompleteShow(const std::shared_ptr<AdsShowData>& data, bool result) {
    if (data && data->callback) data->callback(result);
}

// One paid impression, as a network integration reports it to HandleAdsRevenuePaid.
struct AdsRevenueData {
    AdsRevenueData(std::string adPlatform, std::string adSource, std::string adUnitName, std::string adFormat,
                   double value, std::string currency, std::string placement, std::string precision,
                   std::string country, std::optional<double> lifetimeRevenue, EAdsType adType)
        : adPlatform(std::move(adPlatform)),
          adSource(std::move(adSource)),
          adUnitName(std::move(adUnitName)),
          adFormat(std::move(adFormat)),
          value(value),
          currency(std::move(currency)),
          placement(std::move(placement)),
          precision(std::move(precision)),
          country(std::move(country)),
          lifetimeRevenue(lifetimeRevenue),
          adType(adType) {}

    std::string adPlatform;
    std::string adSource;
    std::string adUnitName;
    std::string adFormat;
    double value;
    std::string currency;
    std::string placement;
    std::string precision;
    std::string country;
    std::optional<double> lifetimeRevenue;
    EAdsType adType;
};

}  // namespace Mosskit::Ads
