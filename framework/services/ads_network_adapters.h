#pragma once

#include "engine/platform/date_time.h"
#include "framework/services/ads_adapter_base.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Mosskit::Ads {

// The three network adapters. Each carries its adapter type, its settings and the choice of its
// identifiers by platform; none carries a network integration, so none contacts a network or ever
// becomes initialised. The settings and the integration state are for that integration.
//
// The test identifiers are settings too, holding placeholders of the networks' shapes: a project
// that integrates a network puts that network's published test values there. They are used only
// while `_useTestAds` is on.

class AppLovinAdapter : public AdsAdapterBase {
public:
    std::string _sdkKey;
    std::string _bannerAdUnitIdAndroid;
    std::string _interAdUnitIdAndroid;
    std::string _rewardAdUnitIdAndroid;
    std::string _bannerAdUnitIdIOS;
    std::string _interAdUnitIdIOS;
    std::string _rewardAdUnitIdIOS;
    bool _isShowMediationDebugger = false;
    bool _isShowCreativeDebugger = false;

    EAdsAdapterType AdapterType() const override { return EAdsAdapterType::AppLovin; }

    // The Android setting of the kind on Android, else the iOS one.
    const std::string& BannerAdUnitId() const;
    const std::string& InterAdUnitId() const;
    const std::string& RewardAdUnitId() const;

protected:
    int32_t _interRetryAttempt = 0;
    int32_t _rewardRetryAttempt = 0;
    std::function<void(bool)> _showInterlCallback;
    std::function<void(bool)> _showRewardCallback;
    bool _receivedReward = false;
};

class IronSourceAdapter : public AdsAdapterBase {
public:
    static constexpr std::string_view INTERSTITIAL = "interstitial";
    static constexpr std::string_view REWARDED_VIDEO = "rewarded_video";
    static constexpr std::string_view BANNER = "banner";

    std::string _appKeyAndroid;
    std::string _appKeyIOS;
    bool _isEnableTestSuite = false;
    bool _useTestAds = false;
    // The network's test app keys: 8 lower-case hexadecimal digits each.
    std::string _testAppKeyAndroid = "0000000a";
    std::string _testAppKeyIOS = "0000000b";

    EAdsAdapterType AdapterType() const override { return EAdsAdapterType::IronSource; }

    // With `_useTestAds` the platform's test key, otherwise the platform's own app key.
    const std::string& AppKey() const;
};

class AdMobAdapter : public AdsAdapterBase {
public:
    std::string _aoaUnitIdAndroid;
    std::string _bannerUnitIdAndroid;
    std::string _nativeUnitIdAndroid;
    std::string _aoaUnitIdIOS;
    std::string _bannerUnitIdIOS;
    std::string _nativeUnitIdIOS;
    bool _useTestAds = false;
    // The network's test unit identifiers, 38 characters each: the publisher prefix, a 16-digit
    // publisher number, "/" and a 10-digit unit number. One per platform and kind; the native one
    // serves both platforms.
    std::string _testAoaUnitIdAndroid = "ca-app-pub-0000000000000000/0000000001";
    std::string _testAoaUnitIdIOS = "ca-app-pub-0000000000000000/0000000002";
    std::string _testBannerUnitIdAndroid = "ca-app-pub-0000000000000000/0000000003";
    std::string _testBannerUnitIdIOS = "ca-app-pub-0000000000000000/0000000004";
    std::string _testNativeUnitId = "ca-app-pub-0000000000000000/0000000005";

    EAdsAdapterType AdapterType() const override { return EAdsAdapterType::AdMob; }

    // With `_useTestAds` the test identifier of the kind (and platform), otherwise the platform's
    // own setting.
    const std::string& AOAUnitId() const;
    const std::string& BannerUnitId() const;
    const std::string& NativeUnitId() const;

    // Whether a collapsible banner shows again when the network refreshes it.
    bool AutoShowCollapsibleAtRefresh() const { return _autoShowCollapsibleAtRefresh; }
    void SetAutoShowCollapsibleAtRefresh(bool value) { _autoShowCollapsibleAtRefresh = value; }

protected:
    engine::DateTime _aoaExpireTime;
    engine::DateTime _nativeAdExpireTime;

private:
    bool _autoShowCollapsibleAtRefresh = false;
};

}  // namespace Mosskit::Ads
