#pragma once

#include "engine/sdk/simulated_mediation_network.h"
#include "engine/sdk/simulated_offerwall_network.h"
#include "publisher_sdk/ads/orvex_support_ads.h"
#include "tests/publisher_sdk/support/sdk_fixture.h"

namespace sdk_testing {

// The SDK's world with the ad manager on the plugin object, both simulated networks answering in
// the next frame, and new players of the backend carrying the networks' keys below (one key per
// ad unit, no app key).
class AdsFixture : public SdkFixture {
protected:
    static constexpr const char* kRewardKey = "reward-key";
    static constexpr const char* kInterstitialKey = "interstitial-key";
    static constexpr const char* kBannerKey = "banner-key";
    static constexpr const char* kTapJoyKey = "tapjoy-key";

    AdsFixture();

    // Logs in, so the networks start, and lets the offerwall network connect.
    void StartAds();

    engine::SimulatedMediationNetwork& mediation = engine::SimulatedMediationNetwork::Current();
    engine::SimulatedOfferwallNetwork& offerwall = engine::SimulatedOfferwallNetwork::Current();
    Orvex::SDK::Ads::OrvexSupportAds* ads = nullptr;
};

}  // namespace sdk_testing
