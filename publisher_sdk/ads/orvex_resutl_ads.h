#pragma once

#include "engine/core/enum_names.h"
#include "publisher_sdk/backend/orvex_reward.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Orvex::SDK::Ads {

// Where in the game a rewarded video was offered; sent to the backend as "typeAds".
enum class RewardAdsPosition : int32_t { Normal = 0, Shop = 1 };

// The result of one rewarded call: a success only when the backend confirmed the reward during
// the call. The rewarded flow never fills `reward`.
struct OrvexResutlAds {
    bool isSuccess = false;
    std::optional<OrvexReward> reward;

    // "AdResult { isSuccess = True, rewards = [null] }", the reward's own text form in place of
    // "null" when there is one.
    std::string ToString() const;
};

}  // namespace Orvex::SDK::Ads

ENGINE_ENUM_NAMES(Orvex::SDK::Ads::RewardAdsPosition, Normal, Shop);
