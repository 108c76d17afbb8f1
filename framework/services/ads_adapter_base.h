#pragma once

#include "engine/async/routine.h"
#include "engine/core/behaviour.h"
#include "framework/services/ads_records.h"
#include "framework/services/ads_types.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Mosskit::Ads {

// Base of every ad-network adapter: a component on the ads facade's object or below it, which the
// facade registers when it wakes. It guards each request (is the adapter initialised, does it serve
// that kind), keeps a fullscreen show's request until the network reports how the show ended,
// retries failed loads on a capped back-off of real time, flags a fullscreen ad on screen, and
// passes the network's events on to the host's listener. The network's own work sits behind the
// protected hooks (names ending in SDK, HideBanner, DestroyBanner, and the engine's pause hook),
// which do nothing here; a network integration overrides them, calls the Handle... entry points
// from its network's events and marks the adapter initialised once its network is ready.
class AdsAdapterBase : public engine::Behaviour {
public:
    // A show handed to the network whose close or failure never comes releases the fullscreen flag
    // after this many seconds of real time; its request stays pending until the network reports.
    static constexpr float kFullscreenShowTimeoutSeconds = 120.0f;

    EAdsType _adsTypeUse{};  // the kinds this adapter serves; none unless set

    EAdsType AdsTypeUse() const { return _adsTypeUse; }
    // Set by the network integration once its network is ready, never by the base.
    bool IsInitialized() const { return _isInitialized; }
    EAdsBannerPosition BannerPosition() const { return _bannerPosition; }
    // On from the moment a fullscreen show is handed to the network until one second of real time
    // after the network reports it closed or failed.
    bool IsFullscreenAdShowing() const { return _isFullscreenAdShowing; }

    virtual EAdsAdapterType AdapterType() const { return EAdsAdapterType::None; }
    // Keeps the configuration and takes its banner position. Initialising the network is the
    // integration's work; the base stays uninitialised.
    virtual void Init(const AdsAdapterConfig& config);
    virtual void HideBanner() {}
    virtual void DestroyBanner() {}

    // Requests, each guarded: an uninitialised adapter, or one that does not serve the kind, logs
    // its refusal and answers false, does nothing or completes the show's request with false.
    bool IsInterReady();
    // A load cancels the kind's pending reload first.
    void LoadInter();
    // Completes `data` (which may be null) with false when refused or when no interstitial is
    // ready; otherwise keeps it pending until the network reports the close or the failure. A
    // request still pending from an earlier show is completed with false.
    void ShowInter(std::shared_ptr<AdsShowData> data);
    bool IsRewardReady();
    void LoadReward();
    // As ShowInter; the request completes with whether the network granted the reward.
    void ShowReward(std::shared_ptr<AdsShowData> data);
    void LoadBanner();
    void ShowBanner();
    bool IsAOAReady();
    void LoadAOA();
    // Shows an app-open ad when one is ready, otherwise loads one.
    void ShowAOA();
    bool IsNativeAdReady();
    void LoadNativeAd();

protected:
    virtual bool IsInterReadySDK() { return false; }
    virtual void LoadInterSDK() {}
    virtual void ShowInterSDK() {}
    virtual bool IsRewardReadySDK() { return false; }
    virtual void LoadRewardSDK() {}
    virtual void ShowRewardSDK() {}
    virtual void LoadBannerSDK() {}
    virtual void ShowBannerSDK() {}
    virtual bool IsAOAReadySDK() { return false; }
    virtual void LoadAOASDK() {}
    virtual void ShowAOASDK() {}
    virtual bool IsNativeAdReadySDK() { return false; }
    virtual void LoadNativeAdSDK() {}

    void SetIsInitialized(bool initialized) { _isInitialized = initialized; }

    // The network's events, delivered on the main thread. Load failures reload after 2^n seconds of
    // real time for the n-th failure in a row, at most 64; a successful inter, AOA or native load
    // starts the count again (a rewarded one does not). Closes and display failures complete the
    // kind's pending request, whose callback may run user code.
    void HandleInterLoaded();
    void HandleInterLoadFailed(const std::string& error = "");
    void HandleInterClicked();
    void HandleInterDisplayed();
    void HandleInterDisplayFailed(const std::string& error = "");
    void HandleInterHidden();
    void HandleRewardAvailable();
    void HandleRewardLoadFailed(const std::string& error = "");
    void HandleRewardClicked();
    void HandleRewardDisplayed();
    void HandleRewardDisplayFailed(const std::string& error = "");
    void HandleRewardRecieved();
    void HandleRewardHidden();
    void HandleBannerLoadFailed(const std::string& error = "");
    void HandleAOALoaded();
    void HandleAOALoadFailed(const std::string& error = "");
    void HandleAOADisplayed();
    void HandleAOADisplayFailed(const std::string& error = "");
    void HandleAOAHidden();
    // Announces the ad through the facade; without a facade the announcement is logged and dropped.
    void HandleNativeAdLoaded();
    void HandleNativeAdLoadFailed(const std::string& error = "");
    void HandleAdsRevenuePaid(const AdsRevenueData& data);
    // Clears the fullscreen flag one second of real time from now; a later call starts the second
    // over.
    void DelayResetIsFullscreenAdShowing();

private:
    using LoadRequest = void (AdsAdapterBase::*)();

    bool CheckInitialized();
    bool CheckServes(EAdsType kind);
    void ShowFullscreen(EAdsType kind, std::shared_ptr<AdsShowData> data);
    // Null when the kind has no pending request; the entry is removed either way.
    std::shared_ptr<AdsShowData> TakePending(EAdsType kind);
    void ScheduleFullscreenRelease(float seconds, bool timedOut);
    void BackOffReload(int32_t& attempt, engine::RoutineHandle& reload, LoadRequest load);
    void CancelReload(engine::RoutineHandle& reload);
    IAdsCallbackListener* Listener() const { return _config.adsCallbackListener.get(); }

    std::map<EAdsType, std::shared_ptr<AdsShowData>> _cachedAdsShowDataDic;  // Inter and Reward only
    int32_t _interLoadRetryAttempt = 0;
    int32_t _rewardLoadRetryAttempt = 0;
    int32_t _aoaLoadRetryAttempt = 0;
    int32_t _nativeLoadRetryAttempt = 0;
    AdsAdapterConfig _config;
    engine::RoutineHandle _crDelayResetIsFullscreenAdShowing;
    engine::RoutineHandle _crTryReloadInter;
    engine::RoutineHandle _crTryReloadReward;
    engine::RoutineHandle _crTryReloadAOA;
    engine::RoutineHandle _crTryReloadNativeAd;
    bool _isInitialized = false;
    EAdsBannerPosition _bannerPosition{};  // TopLeft until Init
    bool _isFullscreenAdShowing = false;
};

}  // namespace Mosskit::Ads
