#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/event.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The ad formats of a mediation network, as listed when it is initialised for some of them.
enum class AdUnit : int32_t { RewardedVideo, Interstitial, Banner };

// A banner's size in density-independent pixels.
struct BannerSize {
    int32_t width = 320;
    int32_t height = 50;
    bool operator==(const BannerSize&) const = default;
};
// The network's standard banner.
inline constexpr BannerSize kStandardBanner{320, 50};

// The ad-mediation network's SDK as the app calls it: interstitials, one banner and rewarded
// videos. Its events are raised on the main thread at the start of a frame (with the platform
// pumps), never inside the call that caused them; handlers may call the network again. Add and
// remove handlers with engine::Event; a handler added twice runs twice.
class IMediationNetwork {
public:
    virtual ~IMediationNetwork() = default;

    // The current world's network (the simulation, SimulatedMediationNetwork, in this build).
    static IMediationNetwork& Current();

    virtual void SetUserId(const std::string& userId) = 0;
    // Initialises the network for `units` with `appKey`; with no units, for every format the app
    // key serves.
    virtual void Init(const std::string& appKey, const std::vector<AdUnit>& units) = 0;
    // Checks how the app integrated the network; a real network writes its report to the log.
    virtual void ValidateIntegration() = 0;
    // On: rewarded videos load only when asked to (LoadRewardedVideo).
    virtual void SetManualLoadRewardedVideo(bool manual) = 0;

    virtual bool IsInterstitialReady() = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    virtual bool IsRewardedVideoAvailable() = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;

    // `position`: 1 top, 2 bottom. A loaded banner shows at once.
    virtual void LoadBanner(BannerSize size, int32_t position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;

    // The app paused (true) or resumed (false).
    virtual void OnPause(bool paused) = 0;

    Event<> InitializationCompleted;

    Event<> BannerLoaded;
    Event<std::string> BannerLoadFailed;  // the network's error text
    Event<> BannerClicked;
    Event<> BannerScreenPresented;
    Event<> BannerScreenDismissed;
    Event<> BannerLeftApplication;

    Event<> RewardedVideoOpened;
    Event<> RewardedVideoClosed;
    Event<> RewardedVideoAvailable;
    Event<> RewardedVideoUnavailable;
    Event<> RewardedVideoShowFailed;
    Event<> RewardedVideoRewarded;  // the viewer earned the reward
    Event<> RewardedVideoClicked;

    Event<> InterstitialReady;
    Event<> InterstitialLoadFailed;
    Event<> InterstitialOpened;
    Event<> InterstitialClicked;
    Event<> InterstitialShowSucceeded;
    Event<> InterstitialShowFailed;
    Event<> InterstitialClosed;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AdUnit, RewardedVideo, Interstitial, Banner);
