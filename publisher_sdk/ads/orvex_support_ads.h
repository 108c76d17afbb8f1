#pragma once

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/core/behaviour.h"
#include "engine/core/enum_names.h"
#include "engine/core/static_state.h"
#include "publisher_sdk/ads/orvex_resutl_ads.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class OfferwallPlacement;
}

namespace Orvex::SDK::Ads {

// Where the banner shows; the value goes to the mediation network unchanged.
enum class OrvexBannerPosition : int32_t { TOP = 1, BOTTOM = 2 };

// The SDK's ad manager, a component of the plugin object (one per run, kept across scenes). After
// the first successful login it starts the ad-mediation network and the offerwall network with the
// keys of the player record, then reloads missing interstitials and rewarded videos every 5 s of
// unscaled time, passes the app's pause to the mediation network and reloads the record when the
// app regains focus. Every network event is relayed into one static action slot per event; the
// show operations assign the slots they need at the start of each show and leave them assigned.
// The relays run during the frame-start pump of the networks and invoke their slots
// synchronously. Main thread only.
class OrvexSupportAds final : public engine::Behaviour {
public:
    using Action = std::function<void()>;
    using MessageAction = std::function<void(const std::string&)>;

    static constexpr float _timeReloadAds = 5.0f;  // seconds of unscaled time between reload tests
    static constexpr const char* kOfferwallPlacementName = "offerwall";

    // The manager that woke last; null before that and once it is destroyed.
    static OrvexSupportAds* Instance();

    // Starts both networks with the current player record's keys. Runs after every successful
    // login; only the first run that ends without an error has an effect. An error (no record, a
    // record without its "ironSource" or "tapJoy" keys) is logged and leaves the manager
    // unstarted, so the next login tries the whole start-up again.
    void Init();
    bool IsInit() const { return isInit; }
    void InitIronSource();
    void InstallTapJoy();
    // Each (re)registers the relays of one ad format with the mediation network, once per event.
    void RegisterBannerAdEvent();
    void RegisterEventVideoReward();
    void RegisterInterstitialAds();

    static bool IsInterstitialReady();
    void LoadInterstitialAd();
    static bool IsRewardedVideoAvailable();

    // Rewarded videos (orvex_support_ads_rewarded.cpp). The awaitable show reports `position` to
    // the backend, shows a video and, once the network reports the reward, polls the backend 2, 7,
    // 12, 17 and 22 s of real time after that event until it confirms the reward; a confirmation
    // reloads the player record, then completes the call with a success. Every call completes
    // once, with false when the report fails, no video is available, the show fails, the video
    // closes without a reward (a reward may still come kRewardAfterCloseGraceSeconds later), the
    // fifth poll is unconfirmed or an error occurs; a second call while one is outstanding
    // completes with false at once and leaves the first alone.
    static constexpr float kRewardAfterCloseGraceSeconds = 1.0f;
    static engine::Task<OrvexResutlAds> ShowRewardAdsAsync(RewardAdsPosition position);
    // Shows a rewarded video when one is available; otherwise invokes
    // rewardedVideoOnAdShowFailedEvent, then logs "không có video".
    static void ShowRewardAds();
    // Waits a frame, then invokes rewardedVideoOnAdRewardedEvent, as the network would after an
    // earned reward.
    void EditorDelayAds();

    // Interstitials. The plain show answers at once whether one was ready and its show asked for;
    // without one it logs "Không có video" and invokes interstitialOnAdShowFailedEvent. The
    // awaitable show completes with true when the show starts, with false when it fails, when none
    // was ready, or when the interstitial closes without either show event; a second call while one
    // is outstanding completes with false at once and leaves the first alone.
    static bool ShowInterstitialAd();
    static engine::Task<bool> ShowInterstitialAdAync();
    // Waits a frame, then invokes interstitialOnAdShowSucceededEvent, as the network would at the
    // start of a show.
    static engine::Routine devlayShowInterstitial();

    // The banner, always of the network's standard size. A loaded banner shows at once.
    static void LoadBannerAd(OrvexBannerPosition position);
    static void ShowBannerAd();
    static void HideBannerAd();
    // Leaves both flags as they are.
    static void DestroyBannerAd();
    // A banner has been loaded (and not dismissed since).
    static bool IsLoadBanner();
    // The banner is on screen.
    static bool IsBannerDisplay();

    // The offerwall. Without a connection to the network it logs a warning and invokes
    // TapJopyOnRequestFailure; otherwise it requests the placement "offerwall" and shows its
    // content once it is ready. The awaitable completes with true once the viewer has closed the
    // content of a successful request, with false when the network is not connected, when the
    // request fails or finds no content; a second call while one is outstanding completes with
    // false at once and leaves the first alone.
    static void TapjoyShowOfferWall();
    static void RequestOfferwall();
    static engine::Task<bool> TapjoyShowOfferWallAsync();
    // Waits a frame, invokes TapJopyOnRequestSuccess, waits a frame, invokes
    // TapJopyOnContentDismiss, as the network would for a shown and closed offerwall.
    static engine::Routine DelayShowTapJoy();

    // Relay slots: one action each; assigning replaces it, an empty one is skipped. Each is
    // invoked after its relay's log line and effect.
    static Action onInitializationCompleted;

    static Action interstitialOnAdReadyEvent;
    static Action interstitialOnAdLoadFailed;
    static Action interstitialOnAdOpenedEvent;
    static Action interstitialOnAdClickedEvent;
    static Action interstitialOnAdShowSucceededEvent;
    static Action interstitialOnAdShowFailedEvent;
    static Action interstitialOnAdClosedEvent;

    static Action bannerOnAdLoadedEvent;
    static Action bannerOnAdLoadFailedEvent;
    static Action bannerOnAdClickedEvent;
    static Action bannerOnAdScreenPresentedEvent;
    static Action bannerOnAdScreenDismissedEvent;
    static Action bannerOnAdLeftApplicationEvent;

    static Action rewardedVideoOnAdRewardedEvent;
    static Action rewardedVideoOnAdShowFailedEvent;
    static Action rewardedVideoOnAdAvailable;
    static Action rewardedVideoOnAdUnavailable;
    static Action rewardedVideoOnAdOpenedEvent;
    static Action rewardedVideoOnAdClosedEvent;
    static Action rewardedVideoOnAdClickedEvent;

    static Action TapJopyOnConnectSuccess;
    static MessageAction TapJopyOnConnectWarning;
    static MessageAction TapJopyOnConnectFailed;
    static Action TapJopyOnRequestSuccess;
    static Action TapJopyOnRequestFailure;
    static Action TapJopyOnContentReady;
    static Action TapJopyOnContentShow;
    static Action TapJopyOnContentDismiss;

    // The placement of the last offerwall request; null before the first.
    static std::shared_ptr<engine::OfferwallPlacement> offerwallPlacement;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Calls each(event, handler) for every relay of one network or ad format.
    template <class F>
    void ForEachBannerRelay(F&& each);
    template <class F>
    void ForEachRewardedVideoRelay(F&& each);
    template <class F>
    void ForEachInterstitialRelay(F&& each);
    template <class F>
    void ForEachOfferwallRelay(F&& each);
    void UnregisterRelays();
    engine::Routine DelayAds();
    // Invokes a copy of the slot's action, when it holds one: the action may assign its own slot
    // while it runs.
    static void InvokeSlot(const Action& slot);
    static void InvokeSlot(const MessageAction& slot, const std::string& message);

    void SdkInitializationCompletedEvent();

    void BannerOnAdLoadedEvent();
    void BannerOnAdLoadFailedEvent(std::string error);
    void BannerOnAdClickedEvent();
    void BannerOnAdScreenPresentedEvent();
    void BannerOnAdScreenDismissedEvent();
    void BannerOnAdLeftApplicationEvent();

    void RewardedVideoOnAdOpenedEvent();
    void RewardedVideoOnAdClosedEvent();
    void RewardedVideoOnAdAvailable();
    void RewardedVideoOnAdUnavailable();
    void RewardedVideoOnAdShowFailedEvent();
    void RewardedVideoOnAdRewardedEvent();
    void RewardedVideoOnAdClickedEvent();

    void InterstitialOnAdReadyEvent();
    void InterstitialOnAdLoadFailed();
    void InterstitialOnAdOpenedEvent();
    void InterstitialOnAdClickedEvent();
    void InterstitialOnAdShowSucceededEvent();
    void InterstitialOnAdShowFailedEvent();
    void InterstitialOnAdClosedEvent();

    void HandleConnectSuccess();
    void HandleConnectWarning(std::string message);
    void HandleConnectFailed(std::string message);
    void HandlePlacementRequestSuccess(engine::OfferwallPlacement& placement);
    void HandlePlacementRequestFailure(engine::OfferwallPlacement& placement);
    void HandlePlacementContentReady(engine::OfferwallPlacement& placement);
    void HandlePlacementContentShow(engine::OfferwallPlacement& placement);
    void HandlePlacementContentDismiss(engine::OfferwallPlacement& placement);

    static bool _isLoadBanner;
    static bool _isBannerDisplay;
    static const engine::StaticReset _resetStatics;  // the slots, the flags and the placement

    bool isInit = false;
    float _timeCur = 0.0f;  // unscaled seconds since the last reload test
};

}  // namespace Orvex::SDK::Ads

ENGINE_ENUM_NAMES(Orvex::SDK::Ads::OrvexBannerPosition, TOP, BOTTOM);
