/*
 * Builds a table with one adapter per kind when the manager wakes, then sends Init and the reports
 * through ForAdapters, which picks the adapters and runs the given lambda on each. Those calls
 * check the no-tracking setting before they look at the table. Table entries can outlast their
 * adapters, so destroyed ones are dropped before each lookup or broadcast.
 */
#include "framework/services/tracking_manager.h"

#include "engine/core/game_object.h"
#include "framework/core/device_info.h"
#include "framework/core/logger.h"

#include <fmt/format.h>

#include <vector>

namespace Mosskit::Tracking {

void TrackingManager::Awake() {
    SingletonMono<TrackingManager>::Awake();
    // Registration happens only here, so an adapter added under the manager later is not in the
    // table.
    for (TrackingAdapterBase* adapter : gameObject()->GetComponentsInChildren<TrackingAdapterBase>()) {
        const ETrackingAdapterType type = adapter->AdapterType();
        // The first adapter of a kind serves it; a second is a setup error that must not cost the
        // adapters placed after it their registration.
        if (_adapterDic.ContainsKey(type)) {
            Logger::LogError(fmt::format("Duplicate adapter with type: {0}", engine::EnumName(type)), this);
            continue;
        }
        // An adapter that keeps the base's None type is stored under None. It receives broadcasts,
        // but no request can single it out, because None as a request means every adapter or the
        // first.
        _adapterDic.Add(type, engine::Ref<TrackingAdapterBase>(adapter));
    }
}

void TrackingManager::Init(std::optional<TrackingAdapterConfig> config, ETrackingAdapterType specificAdapterType) {
    if (DeviceInfo::IsNoTracking()) return;
    const TrackingAdapterConfig settings = config.value_or(TrackingAdapterConfig{});
    ForAdapters(specificAdapterType, [&](TrackingAdapterBase& adapter) {
        // An adapter that stayed uninitialised gets Init again on the next call, so its Init must
        // tolerate being repeated.
        if (!adapter.IsInitialized()) adapter.Init(settings);
    });
}

bool TrackingManager::TryGetAdapter(ETrackingAdapterType specificAdapterType, TrackingAdapterBase*& adapter) {
    adapter = nullptr;
    // Dropping destroyed entries first lets a dead adapter count as not found and keeps the Get
    // calls below from returning one.
    DropDestroyedAdapters();
    if (_adapterDic.Count() == 0) {
        Logger::LogError("No adapter", this);
        return false;
    }
    if (specificAdapterType == ETrackingAdapterType::None) {
        // begin() may be dereferenced only because an empty table was turned away above.
        adapter = _adapterDic.begin()->second.Get();
        return true;
    }
    const engine::Ref<TrackingAdapterBase>* found = _adapterDic.Find(specificAdapterType);
    if (found == nullptr) {
        Logger::LogError(fmt::format("Not found adapter with type: {0}", engine::EnumName(specificAdapterType)), this);
        return false;
    }
    adapter = found->Get();
    return true;
}

void TrackingManager::TrackEvent(std::string_view eventName, ETrackingAdapterType specificAdapterType) {
    if (DeviceInfo::IsNoTracking()) return;
    // Capturing by reference is enough, since ForAdapters runs the lambda before it returns and
    // does not keep it.
    ForAdapters(specificAdapterType, [&](TrackingAdapterBase& adapter) { adapter.TrackEvent(eventName); });
}

void TrackingManager::TrackEvent(std::string_view eventName, const ValueDictionary& parameters,
                                 ETrackingAdapterType specificAdapterType) {
    if (DeviceInfo::IsNoTracking()) return;
    ForAdapters(specificAdapterType, [&](TrackingAdapterBase& adapter) { adapter.TrackEvent(eventName, parameters); });
}

void TrackingManager::TrackAdImpression(std::string_view eventName, const Ads::AdsRevenueData& data,
                                        ETrackingAdapterType specificAdapterType) {
    if (DeviceInfo::IsNoTracking()) return;
    ForAdapters(specificAdapterType, [&](TrackingAdapterBase& adapter) { adapter.TrackAdImpression(eventName, data); });
}

void TrackingManager::TrackIAP(std::string_view eventName, const IAP::IAPRevenueData& data,
                               ETrackingAdapterType specificAdapterType) {
    if (DeviceInfo::IsNoTracking()) return;
    ForAdapters(specificAdapterType, [&](TrackingAdapterBase& adapter) { adapter.TrackIAP(eventName, data); });
}

template <class F>
void TrackingManager::ForAdapters(ETrackingAdapterType specificAdapterType, F&& report) {
    if (specificAdapterType != ETrackingAdapterType::None) {
        TrackingAdapterBase* adapter = nullptr;
        // A request for one kind that finds nothing logs an error in TryGetAdapter; a broadcast
        // over an empty table stays silent.
        if (TryGetAdapter(specificAdapterType, adapter)) report(*adapter);
        return;
    }
    DropDestroyedAdapters();
    // A snapshot: an adapter's report may destroy an adapter or this manager.
    std::vector<engine::Ref<TrackingAdapterBase>> adapters;
    for (const auto& [type, adapter] : _adapterDic) adapters.push_back(adapter);
    // Each reference is tested again just before use: if the first of three adapters destroys the
    // second, the second is skipped and the third still gets the report. The loop reads only
    // locals, no members.
    for (const auto& adapter : adapters)
        if (adapter) report(*adapter.Get());
}

void TrackingManager::DropDestroyedAdapters() {
    // Kinds are collected first and removed afterwards, so the table does not change while the
    // loop walks it.
    std::vector<ETrackingAdapterType> destroyed;
    for (const auto& [type, adapter] : _adapterDic)
        if (!adapter) destroyed.push_back(type);
    // A duplicate turned away in Awake does not take over the freed kind.
    for (ETrackingAdapterType type : destroyed) _adapterDic.Remove(type);
}

}  // namespace Mosskit::Tracking
