#pragma once

#include "engine/content/json_record.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "framework/core/ordered_map.h"
#include "framework/core/singleton_mono.h"
#include "framework/save/isaveable.h"
#include "framework/services/ads_records.h"
#include "framework/services/ads_types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Mosskit::Ads {

class AdsAdapterBase;

enum class EConsentStatus : int32_t { Unknown = 0, Yes = 1, No = 2 };

// The framework's one entry point for ads served through network adapters. A scene singleton: when
// it wakes it registers with the save manager and gathers the adapters on its object and its
// active descendants, then routes every request to the adapter named in it or, with None, to the
// adapters that serve the kind. It answers on its own when ads are off (no-ads build, editor,
// remove-ads as each request says), refuses a fullscreen ad while one is on screen, and keeps the
// remove-ads flag and the consent status under the save key "AdsManager". The save manager hands
// it its record when it next loads, so a host loads after this facade woke.
class AdsManager final : public SingletonMono<AdsManager>, public ISaveable {
public:
    struct SaveData {
        bool isRemoveAds = false;
        EConsentStatus consentStatus = EConsentStatus::Unknown;
    };

    // Raised when IsRemoveAds changes, after the save was asked for.
    static engine::Event<bool> OnIsRemoveAdsChanged;
    // Raised when ConsentStatus changes, before the save is asked for.
    static engine::Event<EConsentStatus> OnConsentStatusChanged;
    // Raised by an adapter whose native ad loaded, with that adapter's type.
    static engine::Event<EAdsAdapterType> OnNativeAdLoaded;

    EAdsBannerPosition _defaultBannerPosition = EAdsBannerPosition::BottomCenter;

    // Registered adapters by type, in registration order; a destroyed adapter counts as absent.
    const OrderedMap<EAdsAdapterType, engine::Ref<AdsAdapterBase>>& AdapterDic() const { return _adapterDic; }
    // The location and placement of the last interstitial and rewarded request handed to an
    // adapter; a show without a request leaves them as they were.
    const std::string& CachedInterAdLocation() const { return _cachedInterAdLocation; }
    const std::string& CachedInterAdPlacement() const { return _cachedInterAdPlacement; }
    const std::string& CachedRewardAdLocation() const { return _cachedRewardAdLocation; }
    const std::string& CachedRewardAdPlacement() const { return _cachedRewardAdPlacement; }

    // True when no registered adapter is uninitialised (so also with none registered).
    bool IsAllAdapterInitialized() const;
    // True while any registered adapter flags a fullscreen ad on screen.
    bool IsFullscreenAdShowing() const;

    bool IsRemoveAds() const { return _saveData.isRemoveAds; }
    // A change marks the record changed, saves at once with a backup, destroys every banner when
    // turned on, logs "IsRemoveAds:True" or "IsRemoveAds:False" and raises OnIsRemoveAdsChanged.
    void SetIsRemoveAds(bool value);
    EConsentStatus ConsentStatus() const { return _saveData.consentStatus; }
    // A change logs "ConsentStatus:<name>", marks the record changed, raises OnConsentStatusChanged
    // and then saves at once with a backup.
    void SetConsentStatus(EConsentStatus value);

    // Every request names an adapter or, with None, leaves the choice to the facade. With no adapter
    // registered, or none under the named type, each logs its error and does nothing: a readiness
    // query answers false and a show completes its request with false. With None, readiness goes to
    // the first adapter serving the kind, loads and banners to every one serving it, and a show to
    // the first registered adapter, which refuses a kind it does not serve.
    void Init(EAdsAdapterType specificAdapterType = EAdsAdapterType::None,
              std::shared_ptr<IAdsCallbackListener> adsCallbackListener = nullptr);
    bool IsInterReady(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void LoadInter(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    // `data` may be null: the show goes ahead with nothing to complete.
    void ShowInter(std::shared_ptr<AdsShowData> data = nullptr,
                   EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    bool IsRewardReady(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void LoadReward(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void ShowReward(std::shared_ptr<AdsShowData> data = nullptr,
                    EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void LoadBanner(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void ShowBanner(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void HideBanner(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    // `forceAll` destroys the banner of every adapter serving banners, whatever the type; otherwise
    // the chosen adapter only hides its banner.
    void DestroyBanner(bool forceAll = true, EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    bool IsAOAReady(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void LoadAOA(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void ShowAOA(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    bool IsNativeAdReady(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);
    void LoadNativeAd(EAdsAdapterType specificAdapterType = EAdsAdapterType::None);

    // With None the first registered adapter, whatever it serves; otherwise the one of that type.
    // Null and false, with the error "No adapter" or "Not found adapter with type: <name>", when
    // there is none.
    bool TryGetAdapter(EAdsAdapterType specificAdapterType, AdsAdapterBase*& adapter);
    void InvokeOnNativeAdLoaded(EAdsAdapterType adapterType) { OnNativeAdLoaded.Invoke(adapterType); }

    std::string SaveKey() const override { return "AdsManager"; }
    bool DataChanged() const override { return _dataChanged; }
    void SetDataChanged(bool changed) override { _dataChanged = changed; }
    std::string GetData() override;
    // "" gives a new record and marks it changed; a record's JSON replaces the record; any other
    // text is logged and the record kept as it was.
    void SetData(const std::string& data) override;
    void OnAllDataLoaded() override {}

protected:
    // Two adapters of one type are a setup error: registering the second throws, and the adapters
    // after it stay unregistered.
    void Awake() override;

private:
    // Asks the save manager to save now; logged when there is none.
    void SaveNow();
    // The registered adapters that still live and serve `kind`, in registration order.
    std::vector<AdsAdapterBase*> Serving(EAdsType kind) const;
    bool AskFirstServing(EAdsType kind, EAdsAdapterType specificAdapterType, bool (AdsAdapterBase::*query)());
    void RouteToServing(EAdsType kind, EAdsAdapterType specificAdapterType, void (AdsAdapterBase::*request)());
    void ShowFullscreen(std::shared_ptr<AdsShowData> data, EAdsAdapterType specificAdapterType, bool reward);

    OrderedMap<EAdsAdapterType, engine::Ref<AdsAdapterBase>> _adapterDic;
    std::string _cachedInterAdLocation;
    std::string _cachedInterAdPlacement;
    std::string _cachedRewardAdLocation;
    std::string _cachedRewardAdPlacement;
    SaveData _saveData;
    bool _dataChanged = false;
};

ENGINE_JSON_RECORD(AdsManager::SaveData, isRemoveAds, consentStatus)

}  // namespace Mosskit::Ads

ENGINE_ENUM_NAMES(Mosskit::Ads::EConsentStatus, Unknown, Yes, No);
