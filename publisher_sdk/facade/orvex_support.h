#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "publisher_sdk/ads/orvex_resutl_ads.h"
#include "publisher_sdk/ads/orvex_support_ads.h"
#include "publisher_sdk/backend/orvex_result_request.h"

#include <functional>
#include <optional>

namespace Orvex::SDK {

class OrvexUser;

// The one static entry point through which a game uses the SDK: login, the player record, the
// three kinds of ad and the offerwall, the banner and the internet-connection events. Every member
// forwards to the transport, the login state or the ad manager; errors raised by the operation
// forwarded to pass through to the caller. Its one state of its own is the position of the last
// banner it asked for. Main thread only.
class OrvexSupport final {
public:
    OrvexSupport() = delete;

    // Logs the device in; the ad networks start on success.
    static engine::Task<OrvexResultRequest> LoginAsync();
    // Reloads the player record in place: "No Token" and "Token Expired" are failures without a
    // request; nullopt is a reply with no result.
    static engine::Task<std::optional<OrvexResultRequest>> RefreshUserAsync();
    // The player record; null before the first successful login.
    static OrvexUser* GetUser();
    static bool IsLoggeds();

    // The ad manager's shows: a rewarded video whose reward the backend confirms, an interstitial,
    // the offerwall.
    static engine::Task<Ads::OrvexResutlAds> ShowVideoRewardAsync(Ads::RewardAdsPosition position);
    static engine::Task<bool> ShowInterstitialAdAsync();
    static engine::Task<bool> ShowTapJoyAsync();
    static bool IsRewardedVideoAvailable();
    // Shows the banner loaded at `position`; otherwise destroys a banner loaded elsewhere and loads
    // one at `position`. Asking again while that load is pending loads another.
    static void ShowBanner(Ads::OrvexBannerPosition position);
    // The position of the banner last loaded through ShowBanner; 0 before the first.
    static Ads::OrvexBannerPosition bannerPosition();
    static bool IsLoadBanner();
    static bool IsBannerDisplay();

    // The transport's internet probe. Each throws std::runtime_error until the transport has woken.
    static bool IsInternetConnected();
    // The actions the probe raises on a transition. A game adds its own handler to the event it
    // reads here (and removes it the same way); setting replaces every handler added before, and
    // an empty action leaves none.
    static engine::Event<>& onInternetConnected();
    static engine::Event<>& onInternetDisconnected();
    static void SetOnInternetConnected(std::function<void()> action);
    static void SetOnInternetDisconnected(std::function<void()> action);
};

}  // namespace Orvex::SDK
