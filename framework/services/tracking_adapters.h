#pragma once

#include "framework/services/tracking_adapter_base.h"

#include <string>

namespace Mosskit::Tracking {

// The system's two adapters only declare their service: they never become initialised, so every
// report to them is dropped.
class FirebaseAnalyticsAdapter final : public TrackingAdapterBase {
public:
    ETrackingAdapterType AdapterType() const override { return ETrackingAdapterType::FirebaseAnalytics; }
};

class AdjustAnalyticsAdapter final : public TrackingAdapterBase {
public:
    std::string _appToken;  // editor-set; nothing reads it yet

    ETrackingAdapterType AdapterType() const override { return ETrackingAdapterType::Adjust; }
};

}  // namespace Mosskit::Tracking
