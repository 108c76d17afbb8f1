/*
 * Routes ad requests from the game to the registered network adapters, and answers them itself
 * when ads are switched off. Awake fills the registry; afterwards a request passes its own
 * off-switches first, then TryGetAdapter or Serving picks the target, and a pointer to an adapter
 * method lets one routine serve several kinds. Shows take a separate path, because they carry a
 * request that has to be completed even when refused. The remove-ads flag and consent status live
 * in one record, which the setters change and save and which GetData and SetData exchange with the
 * save manager as JSON.
 */
#include "framework/services/ads_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/static_state.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "framework/core/device_info.h"
#include "framework/core/logger.h"
#include "framework/save/save_manager.h"
#include "framework/services/ads_adapter_base.h"

#include <fmt/format.h>

#include <utility>

namespace Mosskit::Ads {

engine::Event<bool> AdsManager::OnIsRemoveAdsChanged;
engine::Event<EConsentStatus> AdsManager::OnConsentStatusChanged;
engine::Event<EAdsAdapterType> AdsManager::OnNativeAdLoaded;

namespace {

// The events are static, so their handlers belong to no facade instance and are dropped here
// instead.
const engine::StaticReset kEventsReset([] {
    AdsManager::OnIsRemoveAdsChanged.Clear();
    AdsManager::OnConsentStatusChanged.Clear();
    AdsManager::OnNativeAdLoaded.Clear();
});

// Adapters on the object and on its descendants whose own active flag is on, in hierarchy order.
// Judged by the flag, not by activity in the hierarchy: while the facade's object is being
// activated its children are not yet marked active.
void CollectAdapters(const engine::GameObject& object, std::vector<AdsAdapterBase*>& adapters) {
    // Depth first, an object's own adapters before its children's. The order matters: the first
    // adapter registered is the one TryGetAdapter returns for None. A child switched off hides its
    // whole subtree.
    for (AdsAdapterBase* adapter : object.GetComponents<AdsAdapterBase>()) adapters.push_back(adapter);
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        const engine::GameObject* child = object.ChildAt(i);
        if (child->ActiveSelf()) CollectAdapters(*child, adapters);
    }
}

bool AdsOff() { return DeviceInfo::IsNoAds(); }
bool InEditor() { return engine::Application::IsEditor(); }

}  // namespace

void AdsManager::Awake() {
    SingletonMono<AdsManager>::Awake();
    // A duplicate that is on its way out must not take the registered facade's save key.
    if (I() == this) SaveManager::RegisterSaveData(this);
    std::vector<AdsAdapterBase*> adapters;
    CollectAdapters(*gameObject(), adapters);
    // The key is the adapter's own type, so an integration has to override AdapterType: under the
    // default None it could not be requested by name, since None means no preference.
    for (AdsAdapterBase* adapter : adapters) _adapterDic.Add(adapter->AdapterType(), engine::Ref(adapter));
}

bool AdsManager::IsAllAdapterInitialized() const {
    for (const auto& [type, adapter] : _adapterDic)
        if (adapter && !adapter->IsInitialized()) return false;
    return true;
}

bool AdsManager::IsFullscreenAdShowing() const {
    for (const auto& [type, adapter] : _adapterDic)
        if (adapter && adapter->IsFullscreenAdShowing()) return true;
    return false;
}

void AdsManager::SetIsRemoveAds(bool value) {
    if (value == _saveData.isRemoveAds) return;
    _saveData.isRemoveAds = value;
    _dataChanged = true;
    SaveNow();
    // The flag is already on here, which would stop LoadBanner and ShowBanner; DestroyBanner does
    // not test it, so banners on screen can still be removed.
    if (value) DestroyBanner(true, EAdsAdapterType::None);
    Logger::Log(fmt::format("IsRemoveAds:{0}", value ? "True" : "False"));
    OnIsRemoveAdsChanged.Invoke(value);
}

void AdsManager::SetConsentStatus(EConsentStatus value) {
    if (value == _saveData.consentStatus) return;
    Logger::Log(fmt::format("ConsentStatus:{0}", engine::EnumName(value)));
    _saveData.consentStatus = value;
    _dataChanged = true;
    // The new value is stored before the handlers run, so a handler that sets the same status
    // again stops at the equality test instead of recursing.
    OnConsentStatusChanged.Invoke(value);
    SaveNow();
}

void AdsManager::SaveNow() {
    SaveManager* saveManager = SaveManager::I();
    if (saveManager == nullptr) {
        // The new value stays in memory with the record still marked changed, so a later save can
        // pick it up.
        Logger::LogError("No SaveManager to save the ads record", this);
        return;
    }
    saveManager->Save(true);
}

std::string AdsManager::GetData() { return ToJson(_saveData); }

void AdsManager::SetData(const std::string& data) {
    if (data.empty()) {
        _saveData = SaveData{};
        _dataChanged = true;
        return;
    }
    // Parsed into a separate record, so text that fails to parse cannot leave the current one half
    // overwritten. Loading raises neither change event, even when the values differ; code that
    // depends on them has to read them after the load.
    SaveData loaded;
    if (!FromJson(data, loaded)) {
        Logger::LogError(fmt::format("Cannot read the saved ads record: {0}", data), this);
        return;
    }
    _saveData = loaded;
}

bool AdsManager::TryGetAdapter(EAdsAdapterType specificAdapterType, AdsAdapterBase*& adapter) {
    adapter = nullptr;
    // Destroyed adapters stay in the registry as empty references, so they are filtered out first.
    // With two registered and the first destroyed, None gives the second; with both destroyed the
    // answer is "No adapter", even for a named type.
    std::vector<AdsAdapterBase*> live;
    for (const auto& [type, registered] : _adapterDic)
        if (registered) live.push_back(registered.Get());
    if (live.empty()) {
        Logger::LogError("No adapter", this);
        return false;
    }
    if (specificAdapterType == EAdsAdapterType::None) {
        adapter = live.front();
        return true;
    }
    const engine::Ref<AdsAdapterBase>* found = _adapterDic.Find(specificAdapterType);
    // Covers both a type that was never registered and one whose adapter has been destroyed.
    if (found == nullptr || !*found) {
        Logger::LogError(fmt::format("Not found adapter with type: {0}", engine::EnumName(specificAdapterType)), this);
        return false;
    }
    adapter = found->Get();
    return true;
}

std::vector<AdsAdapterBase*> AdsManager::Serving(EAdsType kind) const {
    std::vector<AdsAdapterBase*> serving;
    for (const auto& [type, adapter] : _adapterDic)
        if (adapter && HasFlag(adapter->AdsTypeUse(), kind)) serving.push_back(adapter.Get());
    return serving;
}

bool AdsManager::AskFirstServing(EAdsType kind, EAdsAdapterType specificAdapterType, bool (AdsAdapterBase::*query)()) {
    AdsAdapterBase* adapter = nullptr;
    // Called for None as well, for its check and error when no adapter lives. Its pick is then
    // replaced: if the first adapter serves only banners and the second interstitials, an
    // interstitial query goes to the second. A named adapter is asked without a check of its kinds
    // here, as its own guard refuses.
    if (!TryGetAdapter(specificAdapterType, adapter)) return false;
    if (specificAdapterType == EAdsAdapterType::None) {
        const std::vector<AdsAdapterBase*> serving = Serving(kind);
        if (serving.empty()) return false;
        adapter = serving.front();
    }
    return (adapter->*query)();
}

void AdsManager::RouteToServing(EAdsType kind, EAdsAdapterType specificAdapterType, void (AdsAdapterBase::*request)()) {
    AdsAdapterBase* adapter = nullptr;
    if (!TryGetAdapter(specificAdapterType, adapter)) return;
    if (specificAdapterType != EAdsAdapterType::None) {
        (adapter->*request)();
        return;
    }
    // A snapshot: an adapter's request may run code that changes the registry's adapters.
    for (AdsAdapterBase* serving : Serving(kind)) (serving->*request)();
}

void AdsManager::Init(EAdsAdapterType specificAdapterType, std::shared_ptr<IAdsCallbackListener> adsCallbackListener) {
    if (AdsOff()) return;
    AdsAdapterBase* adapter = nullptr;
    if (!TryGetAdapter(specificAdapterType, adapter)) return;
    const AdsAdapterConfig config(_defaultBannerPosition, std::move(adsCallbackListener));
    if (specificAdapterType != EAdsAdapterType::None) {
        // An initialised adapter is skipped, so calling Init again does not replace its listener
        // or banner position. One whose network is not ready yet receives Init again.
        if (!adapter->IsInitialized()) adapter->Init(config);
        return;
    }
    // Initialising concerns every live adapter whatever it serves, so this does not go through
    // Serving.
    std::vector<AdsAdapterBase*> all;
    for (const auto& [type, registered] : _adapterDic)
        if (registered) all.push_back(registered.Get());
    for (AdsAdapterBase* each : all)
        if (!each->IsInitialized()) each->Init(config);
}

bool AdsManager::IsInterReady(EAdsAdapterType specificAdapterType) {
    // These are the conditions under which ShowInter completes at once with true. Keep the two in
    // step, so that a caller who waits for readiness before showing still gets its callback.
    if (IsRemoveAds() || AdsOff() || InEditor()) return true;
    return AskFirstServing(EAdsType::Inter, specificAdapterType, &AdsAdapterBase::IsInterReady);
}

void AdsManager::LoadInter(EAdsAdapterType specificAdapterType) {
    if (IsRemoveAds() || AdsOff()) return;
    RouteToServing(EAdsType::Inter, specificAdapterType, &AdsAdapterBase::LoadInter);
}

void AdsManager::ShowInter(std::shared_ptr<AdsShowData> data, EAdsAdapterType specificAdapterType) {
    if (IsRemoveAds() || AdsOff() || InEditor()) {
        CompleteShow(data, true);
        return;
    }
    ShowFullscreen(std::move(data), specificAdapterType, false);
}

bool AdsManager::IsRewardReady(EAdsAdapterType specificAdapterType) {
    // Remove-ads is deliberately absent from the rewarded methods: a player with that flag on
    // still goes through the adapters for rewarded ads.
    if (AdsOff() || InEditor()) return true;
    return AskFirstServing(EAdsType::Reward, specificAdapterType, &AdsAdapterBase::IsRewardReady);
}

void AdsManager::LoadReward(EAdsAdapterType specificAdapterType) {
    if (AdsOff()) return;
    RouteToServing(EAdsType::Reward, specificAdapterType, &AdsAdapterBase::LoadReward);
}

void AdsManager::ShowReward(std::shared_ptr<AdsShowData> data, EAdsAdapterType specificAdapterType) {
    if (AdsOff() || InEditor()) {
        CompleteShow(data, true);
        return;
    }
    ShowFullscreen(std::move(data), specificAdapterType, true);
}

void AdsManager::ShowFullscreen(std::shared_ptr<AdsShowData> data, EAdsAdapterType specificAdapterType, bool reward) {
    AdsAdapterBase* adapter = nullptr;
    // The order of the tests matters: while an ad is on screen the adapter lookup is skipped, so
    // that refusal logs no error.
    if (IsFullscreenAdShowing() || !TryGetAdapter(specificAdapterType, adapter)) {
        CompleteShow(data, false);
        return;
    }
    // Kept before the hand-over: the adapter may complete the request, whose callback may drop it.
    const std::shared_ptr<AdsShowData> request = data;
    if (reward)
        adapter->ShowReward(std::move(data));
    else
        adapter->ShowInter(std::move(data));
    // Recorded after the hand-over, so a callback that runs during it still reads the previous
    // request's location and placement.
    if (!request) return;
    (reward ? _cachedRewardAdLocation : _cachedInterAdLocation) = request->location;
    (reward ? _cachedRewardAdPlacement : _cachedInterAdPlacement) = request->placement;
}

void AdsManager::LoadBanner(EAdsAdapterType specificAdapterType) {
    if (IsRemoveAds() || AdsOff()) return;
    RouteToServing(EAdsType::Banner, specificAdapterType, &AdsAdapterBase::LoadBanner);
}

void AdsManager::ShowBanner(EAdsAdapterType specificAdapterType) {
    if (IsRemoveAds() || AdsOff()) return;
    RouteToServing(EAdsType::Banner, specificAdapterType, &AdsAdapterBase::ShowBanner);
}

void AdsManager::HideBanner(EAdsAdapterType specificAdapterType) {
    // No off-switch is tested, so a banner shown before remove-ads was turned on can still be
    // hidden.
    RouteToServing(EAdsType::Banner, specificAdapterType, &AdsAdapterBase::HideBanner);
}

void AdsManager::DestroyBanner(bool forceAll, EAdsAdapterType specificAdapterType) {
    if (forceAll) {
        RouteToServing(EAdsType::Banner, EAdsAdapterType::None, &AdsAdapterBase::DestroyBanner);
        return;
    }
    AdsAdapterBase* adapter = nullptr;
    if (TryGetAdapter(specificAdapterType, adapter)) adapter->HideBanner();
}

bool AdsManager::IsAOAReady(EAdsAdapterType specificAdapterType) {
    // Unlike the interstitial query, the editor is not an exception here; the adapter is asked
    // there too.
    if (IsRemoveAds() || AdsOff()) return true;
    return AskFirstServing(EAdsType::AOA, specificAdapterType, &AdsAdapterBase::IsAOAReady);
}

void AdsManager::LoadAOA(EAdsAdapterType specificAdapterType) {
    if (IsRemoveAds() || AdsOff()) return;
    RouteToServing(EAdsType::AOA, specificAdapterType, &AdsAdapterBase::LoadAOA);
}

void AdsManager::ShowAOA(EAdsAdapterType specificAdapterType) {
    // A refusal is silent, since the call carries no request to complete.
    if (IsRemoveAds() || AdsOff() || IsFullscreenAdShowing()) return;
    RouteToServing(EAdsType::AOA, specificAdapterType, &AdsAdapterBase::ShowAOA);
}

bool AdsManager::IsNativeAdReady(EAdsAdapterType specificAdapterType) {
    // True here does not mean an ad is loaded: under the same conditions LoadNativeAd asks no
    // adapter for one.
    if (IsRemoveAds() || AdsOff()) return true;
    return AskFirstServing(EAdsType::Native, specificAdapterType, &AdsAdapterBase::IsNativeAdReady);
}

void AdsManager::LoadNativeAd(EAdsAdapterType specificAdapterType) {
    if (IsRemoveAds() || AdsOff()) return;
    RouteToServing(EAdsType::Native, specificAdapterType, &AdsAdapterBase::LoadNativeAd);
}

}  // namespace Mosskit::Ads
