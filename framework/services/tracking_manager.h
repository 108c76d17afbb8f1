#pragma once

#include "engine/core/object.h"
#include "framework/core/ordered_map.h"
#include "framework/core/singleton_mono.h"
#include "framework/services/tracking_adapter_base.h"
#include "framework/services/tracking_types.h"
#include "framework/services/value_dictionary.h"

#include <optional>
#include <string_view>

namespace Mosskit::Tracking {

// The one facade for analytics: a scene manager that, when it wakes, registers the adapters on its
// own object and its active descendants, one per kind in the engine's component order, and routes
// each report to every adapter (None) or to the adapter of one kind. A second adapter of a kind is
// logged as an error and left out. Reports to an adapter that is
// not initialised are dropped without a word. With DeviceInfo::IsNoTracking every call does nothing.
// A destroyed adapter counts as never registered.
class TrackingManager final : public SingletonMono<TrackingManager> {
public:
    using AdapterTable = OrderedMap<ETrackingAdapterType, engine::Ref<TrackingAdapterBase>>;

    // Initialises the adapters not initialised yet; no config means an empty one.
    void Init(std::optional<TrackingAdapterConfig> config = std::nullopt,
              ETrackingAdapterType specificAdapterType = ETrackingAdapterType::None);

    // The adapter of the kind, or with None the first one. False, with an error line, when no adapter
    // is registered or none of that kind.
    bool TryGetAdapter(ETrackingAdapterType specificAdapterType, TrackingAdapterBase*& adapter);

    void TrackEvent(std::string_view eventName, ETrackingAdapterType specificAdapterType = ETrackingAdapterType::None);
    void TrackEvent(std::string_view eventName, const ValueDictionary& parameters,
                    ETrackingAdapterType specificAdapterType = ETrackingAdapterType::None);
    void TrackAdImpression(std::string_view eventName, const Ads::AdsRevenueData& data,
                           ETrackingAdapterType specificAdapterType = ETrackingAdapterType::None);
    void TrackIAP(std::string_view eventName, const IAP::IAPRevenueData& data,
                  ETrackingAdapterType specificAdapterType = ETrackingAdapterType::None);

    const AdapterTable& AdapterDic() const { return _adapterDic; }

protected:
    void Awake() override;

private:
    // Calls `report` with every adapter (None) or with the one TryGetAdapter finds.
    template <class F>
    void ForAdapters(ETrackingAdapterType specificAdapterType, F&& report);
    void DropDestroyedAdapters();

    AdapterTable _adapterDic;
};

}  // namespace Mosskit::Tracking
