#pragma once

#include "engine/core/behaviour.h"
#include "framework/services/tracking_types.h"
#include "framework/services/value_dictionary.h"

#include <string_view>

namespace Mosskit::Ads {
struct AdsRevenueData;
}
namespace Mosskit::IAP {
struct IAPRevenueData;
}

namespace Mosskit::Tracking {

// The contract of one analytics service, as a component under the TrackingManager. Every report is
// dropped until the adapter counts as initialised, which only the adapter decides (normally in its
// Init, once its service is ready). The calls into the service are the hooks whose names end in
// SDK; an adapter for a real service overrides them, and a hook left as the base's logs
// "Need override".
//
// Reports are sent to outside services and events are written to the log: an app must not put
// personal identifiers (names, e-mail addresses, device or account ids) in event names or
// parameters.
class TrackingAdapterBase : public engine::Behaviour {
public:
    virtual ETrackingAdapterType AdapterType() const { return ETrackingAdapterType::None; }
    // Keeps the settings; the base does not become initialised.
    virtual void Init(const TrackingAdapterConfig& config);

    bool IsInitialized() const { return _isInitialized; }

    // Each sends through its hook only when initialised; the two event reports then log the event.
    void TrackEvent(std::string_view eventName);
    void TrackEvent(std::string_view eventName, const ValueDictionary& parameters);
    void TrackAdImpression(std::string_view eventName, const Ads::AdsRevenueData& data);
    void TrackIAP(std::string_view eventName, const IAP::IAPRevenueData& data);

    // Writes "TrackEvent:<name>" with the adapter as context; with parameters, " - Params:" and one
    // line "-<key>: <value>" per parameter in the dictionary's order, each line ended by "\n".
    void Log(std::string_view eventName, const ValueDictionary* parameters = nullptr) const;

protected:
    virtual void TrackEventSDK(std::string_view eventName);
    virtual void TrackEventSDK(std::string_view eventName, const ValueDictionary& parameters);
    virtual void TrackAdImpressionSDK(std::string_view eventName, const Ads::AdsRevenueData& data);
    virtual void TrackIAPSDK(std::string_view eventName, const IAP::IAPRevenueData& data);

    void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }

    TrackingAdapterConfig _config;

private:
    bool _isInitialized = false;
};

}  // namespace Mosskit::Tracking
