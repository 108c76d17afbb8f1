/*
 * Formats the outcome of an ad call as one line of text, with "null" for an absent reward.
 */
#include "publisher_sdk/ads/orvex_resutl_ads.h"

namespace Orvex::SDK::Ads {

std::string OrvexResutlAds::ToString() const {
    return std::string("AdResult { isSuccess = ") + (isSuccess ? "True" : "False") + ", rewards = [" +
           (reward ? reward->ToString() : "null") + "] }";
}

}  // namespace Orvex::SDK::Ads
