/*
 * Picks the ad unit id or app key an adapter uses from its configured fields, by platform and,
 * where the adapter has a test switch, by that switch first. Nothing is cached, so a changed field
 * shows at the next call.
 */
#include "framework/services/ads_network_adapters.h"

#include "framework/core/device_info.h"

namespace Mosskit::Ads {
namespace {

// Returns one of its arguments by reference, so pass only strings that outlive the call, such as
// the adapter's fields, never temporaries. Any platform not reported as Android gets the iOS
// value.
const std::string& ForPlatform(const std::string& android, const std::string& ios) {
    return DeviceInfo::IsAndroid() ? android : ios;
}

}  // namespace

const std::string& AppLovinAdapter::BannerAdUnitId() const {
    return ForPlatform(_bannerAdUnitIdAndroid, _bannerAdUnitIdIOS);
}
const std::string& AppLovinAdapter::InterAdUnitId() const {
    return ForPlatform(_interAdUnitIdAndroid, _interAdUnitIdIOS);
}
const std::string& AppLovinAdapter::RewardAdUnitId() const {
    return ForPlatform(_rewardAdUnitIdAndroid, _rewardAdUnitIdIOS);
}

const std::string& IronSourceAdapter::AppKey() const {
    return _useTestAds ? ForPlatform(_testAppKeyAndroid, _testAppKeyIOS) : ForPlatform(_appKeyAndroid, _appKeyIOS);
}

const std::string& AdMobAdapter::AOAUnitId() const {
    return _useTestAds ? ForPlatform(_testAoaUnitIdAndroid, _testAoaUnitIdIOS)
                       : ForPlatform(_aoaUnitIdAndroid, _aoaUnitIdIOS);
}
const std::string& AdMobAdapter::BannerUnitId() const {
    return _useTestAds ? ForPlatform(_testBannerUnitIdAndroid, _testBannerUnitIdIOS)
                       : ForPlatform(_bannerUnitIdAndroid, _bannerUnitIdIOS);
}
const std::string& AdMobAdapter::NativeUnitId() const {
    // The native test id is shared by both platforms.
    return _useTestAds ? _testNativeUnitId : ForPlatform(_nativeUnitIdAndroid, _nativeUnitIdIOS);
}

}  // namespace Mosskit::Ads
