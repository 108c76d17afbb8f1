/*
 * Prepares both simulated ad networks and the backend's player defaults, then adds the ad manager
 * to the object that carries the HTTP component. Scripts and keys have to be in place before
 * StartAds logs in, because the login starts the networks.
 */
#include "tests/publisher_sdk/ads/ads_fixture.h"

#include "engine/core/game_object.h"

namespace sdk_testing {

AdsFixture::AdsFixture() {
    engine::MediationScript script;
    script.interstitialLoad.latencySeconds = 0.0;
    script.rewardedVideoLoad.latencySeconds = 0.0;
    script.bannerLoad.latencySeconds = 0.0;
    mediation.SetScript(script);
    engine::OfferwallScript offerwallScript;
    offerwallScript.connectLatencySeconds = 0.0;
    offerwallScript.requestLatencySeconds = 0.0;
    offerwall.SetScript(offerwallScript);

    testing_support::BackendPlayer player;
    player.ironSourceReward = kRewardKey;
    player.ironSourceInterstitial = kInterstitialKey;
    player.ironSourceBanner = kBannerKey;
    player.tapJoyKey = kTapJoyKey;
    server.SetNewPlayerDefaults(player);

    ads = http->gameObject()->AddComponent<Orvex::SDK::Ads::OrvexSupportAds>();
}

void AdsFixture::StartAds() {
    LogIn();
    // One frame of zero length is enough, as the connect latency is set to 0.
    Step(1, 0.0f);  // the connect's answer
}

}  // namespace sdk_testing
