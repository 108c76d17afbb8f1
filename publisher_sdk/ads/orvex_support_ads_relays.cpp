// The relays: one handler per network event, each logging its line, applying its effect and then
// invoking its slot.
#include "engine/core/log.h"
#include "engine/sdk/offerwall_network.h"
#include "publisher_sdk/ads/orvex_support_ads.h"

namespace Orvex::SDK::Ads {

using engine::Log;

void OrvexSupportAds::SdkInitializationCompletedEvent() { InvokeSlot(onInitializationCompleted); }

void OrvexSupportAds::BannerOnAdLoadedEvent() {
    Log::Info("BannerOnAdLoadedEvent");
    // A loaded banner appears without a ShowBannerAd call, so both flags rise together. They are
    // set before the slot runs, so its action already reads the new state.
    _isLoadBanner = true;
    _isBannerDisplay = true;
    InvokeSlot(bannerOnAdLoadedEvent);
}

void OrvexSupportAds::BannerOnAdLoadFailedEvent(std::string error) {
    Log::Info("BannerOnAdLoadFailedEvent");
    Log::Error(error);
    // Only the display flag falls; _isLoadBanner keeps the value it had before the failed load.
    _isBannerDisplay = false;
    InvokeSlot(bannerOnAdLoadFailedEvent);
}

void OrvexSupportAds::BannerOnAdClickedEvent() {
    Log::Info("BannerOnAdClickedEvent");
    InvokeSlot(bannerOnAdClickedEvent);
}

void OrvexSupportAds::BannerOnAdScreenPresentedEvent() {
    Log::Info("BannerOnAdScreenPresentedEvent");
    InvokeSlot(bannerOnAdScreenPresentedEvent);
}

void OrvexSupportAds::BannerOnAdScreenDismissedEvent() {
    Log::Info("BannerOnAdScreenDismissedEvent");
    // Dismissal is the one banner event that clears the loaded flag. Both flags fall before the
    // slot runs, so an action that asks IsLoadBanner gets false.
    _isLoadBanner = false;
    _isBannerDisplay = false;
    InvokeSlot(bannerOnAdScreenDismissedEvent);
}

void OrvexSupportAds::BannerOnAdLeftApplicationEvent() { InvokeSlot(bannerOnAdLeftApplicationEvent); }

void OrvexSupportAds::RewardedVideoOnAdOpenedEvent() {
    Log::Info("RewardedVideoOnAdOpenedEvent");
    InvokeSlot(rewardedVideoOnAdOpenedEvent);
}

// Closing does not settle whether the viewer earned the reward: the rewarded event may still
// follow, so this relay draws no conclusion and leaves that to the slot's action.
void OrvexSupportAds::RewardedVideoOnAdClosedEvent() {
    Log::Info("RewardedVideoOnAdClosedEvent");
    InvokeSlot(rewardedVideoOnAdClosedEvent);
}

void OrvexSupportAds::RewardedVideoOnAdAvailable() {
    Log::Info("RewardedVideoOnAdAvailable");
    InvokeSlot(rewardedVideoOnAdAvailable);
}

void OrvexSupportAds::RewardedVideoOnAdUnavailable() {
    Log::Info("RewardedVideoOnAdUnavailable");
    InvokeSlot(rewardedVideoOnAdUnavailable);
}

// ShowRewardAds also invokes this slot directly when no video is available, so an action placed
// there covers both cases, but the log line appears only for the network's event.
void OrvexSupportAds::RewardedVideoOnAdShowFailedEvent() {
    Log::Info("RewardedVideoOnAdShowFailedEvent");
    InvokeSlot(rewardedVideoOnAdShowFailedEvent);
}

// Nothing is granted here. The awaitable show starts polling the backend after this event, and the
// backend's confirmation decides the result.
void OrvexSupportAds::RewardedVideoOnAdRewardedEvent() {
    Log::Info("RewardedVideoOnAdRewardedEvent");
    InvokeSlot(rewardedVideoOnAdRewardedEvent);
}

void OrvexSupportAds::RewardedVideoOnAdClickedEvent() {
    Log::Info("RewardedVideoOnAdClickedEvent");
    InvokeSlot(rewardedVideoOnAdClickedEvent);
}

void OrvexSupportAds::InterstitialOnAdReadyEvent() {
    Log::Info("InterstitialOnAdReadyEvent");
    InvokeSlot(interstitialOnAdReadyEvent);
}

void OrvexSupportAds::InterstitialOnAdLoadFailed() {
    Log::Info("InterstitialOnAdLoadFailed");
    InvokeSlot(interstitialOnAdLoadFailed);
}

void OrvexSupportAds::InterstitialOnAdOpenedEvent() {
    Log::Info("InterstitialOnAdOpenedEvent");
    InvokeSlot(interstitialOnAdOpenedEvent);
}

void OrvexSupportAds::InterstitialOnAdClickedEvent() {
    Log::Info("InterstitialOnAdClickedEvent");
    InvokeSlot(interstitialOnAdClickedEvent);
}

void OrvexSupportAds::InterstitialOnAdShowSucceededEvent() {
    Log::Info("InterstitialOnAdShowSucceededEvent");
    InvokeSlot(interstitialOnAdShowSucceededEvent);
}

// ShowInterstitialAd invokes the same slot itself when no interstitial is ready, without passing
// through this relay.
void OrvexSupportAds::InterstitialOnAdShowFailedEvent() {
    Log::Info("InterstitialOnAdShowFailedEvent");
    InvokeSlot(interstitialOnAdShowFailedEvent);
}

// For an awaitable show this event matters only if neither show event came first; otherwise the
// call already has its result.
void OrvexSupportAds::InterstitialOnAdClosedEvent() {
    Log::Info("InterstitialOnAdClosedEvent");
    InvokeSlot(interstitialOnAdClosedEvent);
}

void OrvexSupportAds::HandleConnectSuccess() { InvokeSlot(TapJopyOnConnectSuccess); }

// The message reaches the slot's action by reference during this synchronous call, so an action
// that needs it later must copy it.
void OrvexSupportAds::HandleConnectWarning(std::string message) { InvokeSlot(TapJopyOnConnectWarning, message); }

void OrvexSupportAds::HandleConnectFailed(std::string message) {
    Log::Error(message);
    InvokeSlot(TapJopyOnConnectFailed, message);
}

// A successful request may still have found no content. The awaitable offerwall call tests the
// placement again in its slot and completes with false in that case.
void OrvexSupportAds::HandlePlacementRequestSuccess(engine::OfferwallPlacement& placement) {
    Log::Info((placement.IsContentAvailable() ? "Content available for " : "No content available for ") +
              placement.Name());
    Log::Info("TapJopyOnRequestSuccess");
    InvokeSlot(TapJopyOnRequestSuccess);
}

void OrvexSupportAds::HandlePlacementRequestFailure(engine::OfferwallPlacement&) {
    // TapjoyShowOfferWall uses this slot too when the network is not connected, so its action may
    // run before any request was made.
    InvokeSlot(TapJopyOnRequestFailure);
}

// Showing the content is not done here but in the one-shot handler that RequestOfferwall adds to
// the placement.
void OrvexSupportAds::HandlePlacementContentReady(engine::OfferwallPlacement&) { InvokeSlot(TapJopyOnContentReady); }

void OrvexSupportAds::HandlePlacementContentShow(engine::OfferwallPlacement&) { InvokeSlot(TapJopyOnContentShow); }

void OrvexSupportAds::HandlePlacementContentDismiss(engine::OfferwallPlacement&) {
    Log::Info("TapJopyOnContentDismiss");
    // Completes an awaitable offerwall call with true, provided its request succeeded with
    // content.
    InvokeSlot(TapJopyOnContentDismiss);
}

}  // namespace Orvex::SDK::Ads
