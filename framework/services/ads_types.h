#pragma once

#include "engine/core/enum_names.h"

#include <cstdint>

namespace Mosskit::Ads {

// Ad kinds as bit flags, for the mask of kinds an adapter serves. Requests and routing use Inter,
// Banner, Reward, AOA and Native; Inter_Reward and MRec are declared for the networks' sake only.
enum class EAdsType : int32_t {
    Inter = 1,
    Banner = 2,
    Reward = 4,
    Inter_Reward = 8,
    MRec = 16,
    AOA = 32,
    Native = 64,
};

constexpr EAdsType operator|(EAdsType a, EAdsType b) {
    return static_cast<EAdsType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
// Whether every bit of `kind` is in `mask`.
constexpr bool HasFlag(EAdsType mask, EAdsType kind) {
    return (static_cast<int32_t>(mask) & static_cast<int32_t>(kind)) == static_cast<int32_t>(kind);
}

// The network behind an adapter. None is the base adapter's own type; in the facade's requests it
// names no adapter and leaves the choice to the facade.
enum class EAdsAdapterType : int32_t { None = 0, AppLovin = 1, IronSource = 2, AdMob = 3 };

enum class EAdsBannerPosition : int32_t {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

}  // namespace Mosskit::Ads

ENGINE_ENUM_NAMES(Mosskit::Ads::EAdsType, Inter, Banner, Reward, Inter_Reward, MRec, AOA, Native);
ENGINE_ENUM_NAMES(Mosskit::Ads::EAdsAdapterType, None, AppLovin, IronSource, AdMob);
ENGINE_ENUM_NAMES(Mosskit::Ads::EAdsBannerPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight,
                  BottomLeft, BottomCenter, BottomRight);
