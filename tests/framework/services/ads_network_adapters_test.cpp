/*
 * Checks three ad network adapters: the type each reports, that Init leaves them uninitialised,
 * and which identifier their getters return. The tests spawn adapters in the fixture's world,
 * write the id fields directly and read them back through the getters. Two inputs choose the
 * result: the platform, which is state of the world shared by the adapters, and a per-adapter
 * switch for test ads. Because both change between reads of the same adapter, the getters have to
 * evaluate them on each call. The built-in test identifiers are checked by shape and uniqueness.
 */
#include "framework/services/ads_network_adapters.h"

#include "engine/platform/platform.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <string>

namespace {

using Mosskit::Ads::AdMobAdapter;
using Mosskit::Ads::AppLovinAdapter;
using Mosskit::Ads::EAdsAdapterType;
using Mosskit::Ads::IronSourceAdapter;

class AdsNetworkAdaptersTest : public testing_support::WorldFixture {
protected:
    // Builds new settings instead of editing the current ones, so apart from these two fields the
    // platform goes back to default values. A test that needs another setting as well has to apply
    // it after this call.
    void SetAndroid(bool android) {
        engine::PlatformSettings settings;
        settings.isAndroid = android;
        settings.platformName = android ? "Android" : "IPhonePlayer";
        world().System<engine::Platform>().SetSettings(settings);
    }
};

TEST_F(AdsNetworkAdaptersTest, EachAdapterNamesItsNetworkAndNeverInitialisesItself) {
    auto* appLovin = Spawn<AppLovinAdapter>("AppLovin");
    auto* ironSource = Spawn<IronSourceAdapter>("IronSource");
    auto* adMob = Spawn<AdMobAdapter>("AdMob");

    EXPECT_EQ(appLovin->AdapterType(), EAdsAdapterType::AppLovin);
    EXPECT_EQ(ironSource->AdapterType(), EAdsAdapterType::IronSource);
    EXPECT_EQ(adMob->AdapterType(), EAdsAdapterType::AdMob);
    // The casts give the braced list a single element type. Three different pointer types would
    // not deduce one initializer_list, and the loop would not compile.
    for (Mosskit::Ads::AdsAdapterBase* adapter :
         {static_cast<Mosskit::Ads::AdsAdapterBase*>(appLovin), static_cast<Mosskit::Ads::AdsAdapterBase*>(ironSource),
          static_cast<Mosskit::Ads::AdsAdapterBase*>(adMob)}) {
        adapter->Init(Mosskit::Ads::AdsAdapterConfig());
        EXPECT_FALSE(adapter->IsInitialized());
    }
}

TEST_F(AdsNetworkAdaptersTest, IdentifiersFollowThePlatformAndTheTestKeysOnlyWithTestAdsOn) {
    auto* appLovin = Spawn<AppLovinAdapter>("AppLovin");
    appLovin->_bannerAdUnitIdAndroid = "banner-a";
    appLovin->_interAdUnitIdAndroid = "inter-a";
    appLovin->_rewardAdUnitIdAndroid = "reward-a";
    appLovin->_bannerAdUnitIdIOS = "banner-i";
    appLovin->_interAdUnitIdIOS = "inter-i";
    appLovin->_rewardAdUnitIdIOS = "reward-i";
    auto* ironSource = Spawn<IronSourceAdapter>("IronSource");
    ironSource->_appKeyAndroid = "key-a";
    ironSource->_appKeyIOS = "key-i";
    auto* adMob = Spawn<AdMobAdapter>("AdMob");
    adMob->_aoaUnitIdAndroid = "aoa-a";
    adMob->_bannerUnitIdAndroid = "ban-a";
    adMob->_nativeUnitIdAndroid = "nat-a";
    adMob->_aoaUnitIdIOS = "aoa-i";
    adMob->_bannerUnitIdIOS = "ban-i";
    adMob->_nativeUnitIdIOS = "nat-i";

    // One combination of platform and switch. All seven identifiers are compared as one string, so
    // a wrong id shows up beside its neighbours in the failure text.
    struct Case {
        bool android;
        bool testAds;
        std::string expected;  // every identifier, joined by blanks
    };
    // These refer to fields of the spawned adapter, so the table takes the built-in keys from the
    // code under test and keeps working when a key is replaced.
    const std::string& testKeyA = ironSource->_testAppKeyAndroid;
    const std::string& testKeyI = ironSource->_testAppKeyIOS;
    // Only IronSource and AdMob react to the switch. With iOS and test ads on, the AppLovin part
    // stays "banner-i inter-i reward-i" while the other four ids become test ones. The native test
    // id is the same field in both test rows, as there is one for both platforms.
    const Case cases[] = {
        {true, false, "banner-a inter-a reward-a key-a aoa-a ban-a nat-a"},
        {false, false, "banner-i inter-i reward-i key-i aoa-i ban-i nat-i"},
        {true, true,
         "banner-a inter-a reward-a " + testKeyA + " " + adMob->_testAoaUnitIdAndroid + " " +
             adMob->_testBannerUnitIdAndroid + " " + adMob->_testNativeUnitId},
        {false, true,
         "banner-i inter-i reward-i " + testKeyI + " " + adMob->_testAoaUnitIdIOS + " " + adMob->_testBannerUnitIdIOS +
             " " + adMob->_testNativeUnitId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        SetAndroid(c.android);
        ironSource->_useTestAds = c.testAds;
        adMob->_useTestAds = c.testAds;

        // The order of the getters has to match the order of the words in the table. The adapters
        // are reused for the four cases, so an id cached from an earlier case would fail here.
        const std::string ids = appLovin->BannerAdUnitId() + " " + appLovin->InterAdUnitId() + " " +
                                appLovin->RewardAdUnitId() + " " + ironSource->AppKey() + " " + adMob->AOAUnitId() +
                                " " + adMob->BannerUnitId() + " " + adMob->NativeUnitId();
        EXPECT_EQ(ids, c.expected);
    }
}

TEST_F(AdsNetworkAdaptersTest, TestAdsAreOffByDefault) {
    auto* ironSource = Spawn<IronSourceAdapter>("IronSource");
    // Only the Android fields are filled and SetAndroid is not called, so this test also relies on
    // the fixture's default platform selecting the Android side.
    ironSource->_appKeyAndroid = "key-a";
    auto* adMob = Spawn<AdMobAdapter>("AdMob");
    adMob->_bannerUnitIdAndroid = "ban-a";

    EXPECT_EQ(ironSource->AppKey(), "key-a");
    EXPECT_EQ(adMob->BannerUnitId(), "ban-a");
}

TEST_F(AdsNetworkAdaptersTest, TestIdentifiersHaveTheNetworksShapesAndDifferPerPlatformAndKind) {
    auto* ironSource = Spawn<IronSourceAdapter>("IronSource");
    auto* adMob = Spawn<AdMobAdapter>("AdMob");
    // regex_match has to match the whole string, so the patterns need no anchors and a trailing
    // blank would already fail.
    const std::regex appKey("[0-9a-f]{8}");
    const std::regex unitId("ca-app-pub-[0-9]{16}/[0-9]{10}");

    EXPECT_TRUE(std::regex_match(ironSource->_testAppKeyAndroid, appKey));
    EXPECT_TRUE(std::regex_match(ironSource->_testAppKeyIOS, appKey));
    EXPECT_NE(ironSource->_testAppKeyAndroid, ironSource->_testAppKeyIOS);
    const std::string units[] = {adMob->_testAoaUnitIdAndroid, adMob->_testAoaUnitIdIOS,
                                 adMob->_testBannerUnitIdAndroid, adMob->_testBannerUnitIdIOS,
                                 adMob->_testNativeUnitId};
    for (const std::string& unit : units) {
        SCOPED_TRACE(unit);
        // The prefix has 11 characters, then come 16 digits, a slash and 10 digits: 11 + 16 + 1 +
        // 10 = 38.
        EXPECT_EQ(unit.size(), 38u);
        EXPECT_TRUE(std::regex_match(unit, unitId));
        // Each unit finds itself once. If two kinds or platforms shared an id, the count would be
        // 2 for both of them.
        EXPECT_EQ(std::count(std::begin(units), std::end(units), unit), 1);
    }
}

}  // namespace
