// Interstitials and the banner.
#include "engine/async/task.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/sdk/mediation_network.h"
#include "publisher_sdk/ads/orvex_support_ads.h"

#include <optional>

namespace Orvex::SDK::Ads {
namespace {

// The awaitable interstitial show in progress, if any.
std::optional<engine::TaskCompletionSource<bool>>& InterstitialCall() {
    // The slot stays filled after a call ends, so callers must test IsCompleted as well as
    // presence. The static reset empties it again.
    static std::optional<engine::TaskCompletionSource<bool>> call;
    static const engine::StaticReset reset([] { call.reset(); });
    return call;
}

}  // namespace

// A true result means only that the show was asked for; its outcome arrives later through the
// interstitial relays. Without a ready ad the failed slot runs before this returns.
bool OrvexSupportAds::ShowInterstitialAd() {
    engine::IMediationNetwork& network = engine::IMediationNetwork::Current();
    if (network.IsInterstitialReady()) {
        network.ShowInterstitial();
        return true;
    }
    engine::Log::Info("Không có video");
    InvokeSlot(interstitialOnAdShowFailedEvent);
    return false;
}

engine::Task<bool> OrvexSupportAds::ShowInterstitialAdAync() {
    std::optional<engine::TaskCompletionSource<bool>>& pending = InterstitialCall();
    // The slots hold one call's actions: a second call would take them from the first.
    if (pending && !pending->IsCompleted()) {
        engine::Log::Warning("OrvexSupportAds: an interstitial is already being shown");
        return engine::Task<bool>::FromResult(false);
    }
    engine::TaskCompletionSource<bool> call;
    pending = call;
    // The first result wins: a show that succeeds and then closes completes with true, and the
    // false from the close changes nothing.
    interstitialOnAdShowSucceededEvent = [call]() mutable { call.TrySetResult(true); };
    interstitialOnAdShowFailedEvent = [call]() mutable { call.TrySetResult(false); };
    // Closed without a show-succeeded or show-failed event: the call must still end.
    interstitialOnAdClosedEvent = [call]() mutable { call.TrySetResult(false); };
    // The slots must be filled before this line: with no ad ready it invokes the failed slot
    // synchronously, and the task returned below is already completed with false.
    ShowInterstitialAd();
    return call.GetTask();
}

engine::Routine OrvexSupportAds::devlayShowInterstitial() {
    co_await engine::NextFrame{};
    // Ends an outstanding ShowInterstitialAdAync call with true, since that call's action sits in
    // this slot.
    InvokeSlot(interstitialOnAdShowSucceededEvent);
}

void OrvexSupportAds::LoadBannerAd(OrvexBannerPosition position) {
    // TOP arrives as 1 and BOTTOM as 2. Neither flag changes here; BannerOnAdLoadedEvent sets
    // them.
    engine::IMediationNetwork::Current().LoadBanner(engine::kStandardBanner, static_cast<int32_t>(position));
}

void OrvexSupportAds::ShowBannerAd() {
    engine::IMediationNetwork::Current().DisplayBanner();
    _isBannerDisplay = true;
}

void OrvexSupportAds::HideBannerAd() {
    engine::IMediationNetwork::Current().HideBanner();
    // _isLoadBanner is left alone, so a loaded but hidden banner answers true to IsLoadBanner and
    // false to IsBannerDisplay.
    _isBannerDisplay = false;
}

void OrvexSupportAds::DestroyBannerAd() { engine::IMediationNetwork::Current().DestroyBanner(); }

bool OrvexSupportAds::IsLoadBanner() { return _isLoadBanner; }

bool OrvexSupportAds::IsBannerDisplay() { return _isBannerDisplay; }

}  // namespace Orvex::SDK::Ads
