/*
 * Guards ad requests on their way to the ad SDK and turns what the SDK reports into results. Load,
 * ready and show calls check that the adapter is initialised and serves the kind before they reach
 * the matching SDK method. The handlers run the other way: between them they inform the listener,
 * complete the pending show request and start or delay the next load. Both sides share the pending
 * requests, the retry counts with their reload timers, and one fullscreen flag with a single
 * release timer.
 */
#include "framework/services/ads_adapter_base.h"

#include "engine/core/log.h"
#include "framework/core/component_invoke_extension.h"
#include "framework/core/logger.h"
#include "framework/services/ads_callback_listener.h"
#include "framework/services/ads_manager.h"

#include <algorithm>
#include <utility>

namespace Mosskit::Ads {
namespace {

constexpr float kFullscreenReleaseSeconds = 1.0f;
constexpr int32_t kMaxBackOffExponent = 6;  // reloads wait at most 2^6 = 64 seconds

}  // namespace

// Stores the settings but does not set _isInitialized; until that is true, requests are refused
// with an error.
void AdsAdapterBase::Init(const AdsAdapterConfig& config) {
    _config = config;
    _bannerPosition = config.defaultBannerPosition;
}

bool AdsAdapterBase::CheckInitialized() {
    if (_isInitialized) return true;
    Logger::LogError("Adapter didn't initialize", this);
    return false;
}

bool AdsAdapterBase::CheckServes(EAdsType kind) {
    if (HasFlag(_adsTypeUse, kind)) return true;
    Logger::LogError("Adapter doesn't handle " + engine::EnumName(kind), this);
    return false;
}

bool AdsAdapterBase::IsInterReady() { return CheckInitialized() && CheckServes(EAdsType::Inter) && IsInterReadySDK(); }

// This load takes the place of a waiting reload, so the timer is stopped first; otherwise it would
// start a second load later. When the timer itself makes this call, it has already cleared its
// handle.
void AdsAdapterBase::LoadInter() {
    if (!CheckInitialized()) return;
    CancelReload(_crTryReloadInter);
    if (CheckServes(EAdsType::Inter)) LoadInterSDK();
}

void AdsAdapterBase::ShowInter(std::shared_ptr<AdsShowData> data) { ShowFullscreen(EAdsType::Inter, std::move(data)); }

bool AdsAdapterBase::IsRewardReady() {
    return CheckInitialized() && CheckServes(EAdsType::Reward) && IsRewardReadySDK();
}

void AdsAdapterBase::LoadReward() {
    if (!CheckInitialized()) return;
    CancelReload(_crTryReloadReward);
    if (CheckServes(EAdsType::Reward)) LoadRewardSDK();
}

void AdsAdapterBase::ShowReward(std::shared_ptr<AdsShowData> data) {
    ShowFullscreen(EAdsType::Reward, std::move(data));
}

void AdsAdapterBase::LoadBanner() {
    if (CheckInitialized() && CheckServes(EAdsType::Banner)) LoadBannerSDK();
}

void AdsAdapterBase::ShowBanner() {
    if (CheckInitialized() && CheckServes(EAdsType::Banner)) ShowBannerSDK();
}

bool AdsAdapterBase::IsAOAReady() { return CheckInitialized() && CheckServes(EAdsType::AOA) && IsAOAReadySDK(); }

void AdsAdapterBase::LoadAOA() {
    if (!CheckInitialized()) return;
    CancelReload(_crTryReloadAOA);
    if (CheckServes(EAdsType::AOA)) LoadAOASDK();
}

void AdsAdapterBase::ShowAOA() {
    if (!CheckInitialized() || !CheckServes(EAdsType::AOA)) return;
    // No AdsShowData comes with this kind, so there is no request to answer: a show that is not
    // ready starts a load and ends there.
    if (!IsAOAReady()) {
        LoadAOA();
        return;
    }
    // The flag and the time-out are set before the SDK call, so a callback raised inside
    // ShowAOASDK can replace the time-out with the short release. The other way round, the
    // time-out would overwrite that release and keep the flag up.
    _isFullscreenAdShowing = true;
    ScheduleFullscreenRelease(kFullscreenShowTimeoutSeconds, true);
    ShowAOASDK();
}

bool AdsAdapterBase::IsNativeAdReady() {
    return CheckInitialized() && CheckServes(EAdsType::Native) && IsNativeAdReadySDK();
}

void AdsAdapterBase::LoadNativeAd() {
    if (!CheckInitialized()) return;
    CancelReload(_crTryReloadNativeAd);
    if (CheckServes(EAdsType::Native)) LoadNativeAdSDK();
}

// A refused request goes to CompleteShow with false and never becomes pending. An accepted one is
// stored under its kind before the SDK is called, because a callback raised during that call may
// already take it out.
void AdsAdapterBase::ShowFullscreen(EAdsType kind, std::shared_ptr<AdsShowData> data) {
    const bool inter = kind == EAdsType::Inter;
    if (!CheckInitialized() || !CheckServes(kind)) {
        CompleteShow(data, false);
        return;
    }
    // Asks again through the guarded query, as a direct readiness request would.
    if (!(inter ? IsInterReady() : IsRewardReady())) {
        CompleteShow(data, false);
        return;
    }
    std::shared_ptr<AdsShowData> earlier = std::exchange(_cachedAdsShowDataDic[kind], data);
    _isFullscreenAdShowing = true;
    // Running out of time drops only the flag; the request stays in the map until a closing
    // callback or the next show of its kind takes it out.
    ScheduleFullscreenRelease(kFullscreenShowTimeoutSeconds, true);
    // The earlier request can no longer be reported on: its show was never closed.
    if (earlier != data) CompleteShow(earlier, false);
    if (IAdsCallbackListener* listener = Listener()) {
        if (inter)
            listener->OnRequestShowInter(data);
        else
            listener->OnRequestShowReward(data);
    }
    if (inter)
        ShowInterSDK();
    else
        ShowRewardSDK();
}

// Hands each stored request out once: a second closing callback for the same show finds no entry
// and gets nullptr.
std::shared_ptr<AdsShowData> AdsAdapterBase::TakePending(EAdsType kind) {
    auto found = _cachedAdsShowDataDic.find(kind);
    if (found == _cachedAdsShowDataDic.end()) return nullptr;
    // Out of the map before its callback runs, so a show started from the callback stays pending.
    std::shared_ptr<AdsShowData> pending = std::move(found->second);
    _cachedAdsShowDataDic.erase(found);
    return pending;
}

void AdsAdapterBase::HandleInterLoaded() {
    _interLoadRetryAttempt = 0;
    if (IAdsCallbackListener* listener = Listener()) listener->OnInterLoaded();
}

void AdsAdapterBase::HandleInterLoadFailed(const std::string& error) {
    engine::Log::Error("HandleInterLoadFailed error:" + error, this);
    // The reload is scheduled before the listener hears of the failure, so a listener that calls
    // LoadInter itself cancels it and does not end up with two loads.
    BackOffReload(_interLoadRetryAttempt, _crTryReloadInter, &AdsAdapterBase::LoadInter);
    if (IAdsCallbackListener* listener = Listener()) listener->OnInterLoadFailed();
}

void AdsAdapterBase::HandleInterClicked() {
    if (IAdsCallbackListener* listener = Listener()) listener->OnInterClicked();
}

void AdsAdapterBase::HandleInterDisplayed() {
    if (IAdsCallbackListener* listener = Listener()) listener->OnInterDisplayed();
}

void AdsAdapterBase::HandleInterDisplayFailed(const std::string& error) {
    engine::Log::Error("HandleInterDisplayFailed error:" + error, this);
    DelayResetIsFullscreenAdShowing();
    CompleteShow(TakePending(EAdsType::Inter), false);
    LoadInter();
}

void AdsAdapterBase::HandleInterHidden() {
    // Scheduled before the request completes, so a show started from the completion callback
    // replaces this timer with its own time-out. Scheduled afterwards, the release would drop the
    // flag one second into the new show.
    DelayResetIsFullscreenAdShowing();
    CompleteShow(TakePending(EAdsType::Inter), true);
    LoadInter();
}

void AdsAdapterBase::HandleRewardAvailable() {
    if (IAdsCallbackListener* listener = Listener()) listener->OnRewardLoaded();
}

void AdsAdapterBase::HandleRewardLoadFailed(const std::string& error) {
    engine::Log::Error("HandleRewardLoadFailed error:" + error, this);
    BackOffReload(_rewardLoadRetryAttempt, _crTryReloadReward, &AdsAdapterBase::LoadReward);
    if (IAdsCallbackListener* listener = Listener()) listener->OnRewardLoadFailed();
}

void AdsAdapterBase::HandleRewardClicked() {
    if (IAdsCallbackListener* listener = Listener()) listener->OnRewardClicked();
}

void AdsAdapterBase::HandleRewardDisplayed() {
    if (IAdsCallbackListener* listener = Listener()) listener->OnRewardDisplayed();
}

void AdsAdapterBase::HandleRewardDisplayFailed(const std::string& error) {
    engine::Log::Error("HandleRewardDisplayFailed error:" + error, this);
    DelayResetIsFullscreenAdShowing();
    CompleteShow(TakePending(EAdsType::Reward), false);
    if (IAdsCallbackListener* listener = Listener()) listener->OnRewardDisplayFailed();
}

// Marks the pending request but leaves it in the map; HandleRewardHidden takes it out and reports
// the mark. The reward therefore has to arrive before the ad is hidden to count for the request.
void AdsAdapterBase::HandleRewardRecieved() {
    auto found = _cachedAdsShowDataDic.find(EAdsType::Reward);
    if (found != _cachedAdsShowDataDic.end() && found->second) found->second->haveReward = true;
    if (IAdsCallbackListener* listener = Listener()) listener->OnRewardRecieved();
}

void AdsAdapterBase::HandleRewardHidden() {
    DelayResetIsFullscreenAdShowing();
    const std::shared_ptr<AdsShowData> pending = TakePending(EAdsType::Reward);
    if (pending) CompleteShow(pending, pending->haveReward);
}

void AdsAdapterBase::HandleBannerLoadFailed(const std::string& error) {
    engine::Log::Error("HandleBannerLoadFailed error:" + error, this);
}

void AdsAdapterBase::HandleAOALoaded() { _aoaLoadRetryAttempt = 0; }

void AdsAdapterBase::HandleAOALoadFailed(const std::string& error) {
    engine::Log::Error("HandleAOALoadFailed error:" + error, this);
    BackOffReload(_aoaLoadRetryAttempt, _crTryReloadAOA, &AdsAdapterBase::LoadAOA);
}

void AdsAdapterBase::HandleAOADisplayed() {
    if (IAdsCallbackListener* listener = Listener()) listener->OnAOADisplayed();
}

void AdsAdapterBase::HandleAOADisplayFailed(const std::string& error) {
    engine::Log::Error("HandleAOADisplayFailed error:" + error);
    DelayResetIsFullscreenAdShowing();
    LoadAOA();
}

void AdsAdapterBase::HandleAOAHidden() {
    DelayResetIsFullscreenAdShowing();
    LoadAOA();
}

void AdsAdapterBase::HandleNativeAdLoaded() {
    _nativeLoadRetryAttempt = 0;
    AdsManager* manager = AdsManager::I();
    if (manager == nullptr) {
        Logger::LogError("Native ad loaded without an AdsManager to announce it", this);
        return;
    }
    manager->InvokeOnNativeAdLoaded(AdapterType());
}

void AdsAdapterBase::HandleNativeAdLoadFailed(const std::string& error) {
    engine::Log::Error("HandleNativeLoadFailed error:" + error, this);
    BackOffReload(_nativeLoadRetryAttempt, _crTryReloadNativeAd, &AdsAdapterBase::LoadNativeAd);
}

void AdsAdapterBase::HandleAdsRevenuePaid(const AdsRevenueData& data) {
    if (IAdsCallbackListener* listener = Listener()) listener->OnAdsRevenuePaid(data);
}

void AdsAdapterBase::DelayResetIsFullscreenAdShowing() { ScheduleFullscreenRelease(kFullscreenReleaseSeconds, false); }

// One timer serves the fullscreen kinds, and the latest call wins: the one-second release after a
// close replaces the time-out of the show, and the time-out of a new show replaces a release that
// is still waiting.
void AdsAdapterBase::ScheduleFullscreenRelease(float seconds, bool timedOut) {
    StopRoutine(_crDelayResetIsFullscreenAdShowing);
    _crDelayResetIsFullscreenAdShowing =
        ComponentInvokeExtension::InvokeDelayRealtime(this, seconds, [this, seconds, timedOut] {
            _crDelayResetIsFullscreenAdShowing = {};
            if (timedOut)
                Logger::LogWarning(fmt::format("Fullscreen ad not reported closed after {0}s", seconds), this);
            _isFullscreenAdShowing = false;
        });
}

// Each call raises `attempt` and doubles the wait: attempts 1, 2 and 3 give 2, 4 and 8 seconds,
// attempt 6 gives 64, and later ones stay there. The cap also keeps the shift within the range of
// int. `reload` is captured by reference and used after the wait, so it must be a handle that
// lives as long as the adapter, not a local.
void AdsAdapterBase::BackOffReload(int32_t& attempt, engine::RoutineHandle& reload, LoadRequest load) {
    ++attempt;
    const float delay = static_cast<float>(1 << std::min(attempt, kMaxBackOffExponent));
    // One reload per kind: a failure reported while one waits replaces it.
    StopRoutine(reload);
    reload = ComponentInvokeExtension::InvokeDelayRealtime(this, delay, [this, &reload, load] {
        // Cleared before the load, because the load methods call CancelReload on this same handle
        // and would otherwise stop the routine they are running in.
        reload = {};
        (this->*load)();
    });
}

void AdsAdapterBase::CancelReload(engine::RoutineHandle& reload) {
    StopRoutine(reload);
    reload = {};
}

}  // namespace Mosskit::Ads
