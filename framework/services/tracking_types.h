#pragma once

#include "engine/core/enum_names.h"

#include <cstdint>

namespace Mosskit::Tracking {

// The analytics service behind an adapter. In the manager's calls None means every adapter (or,
// where one adapter is wanted, the first one). No adapter of kind AppsFlyer exists.
enum class ETrackingAdapterType : int32_t {
    None = 0,
    FirebaseAnalytics = 1,
    AppsFlyer = 2,
    Adjust = 3,
};

// The settings handed to adapters when they are initialised; it has none yet.
struct TrackingAdapterConfig {};

}  // namespace Mosskit::Tracking

ENGINE_ENUM_NAMES(Mosskit::Tracking::ETrackingAdapterType, None, FirebaseAnalytics, AppsFlyer, Adjust);
