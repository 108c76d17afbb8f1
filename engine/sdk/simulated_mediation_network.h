#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/world_system.h"
#include "engine/sdk/mediation_network.h"
#include "engine/sdk/sdk_event_queue.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine {

class World;

// Every event of IMediationNetwork, for scripts and commands.
enum class MediationEvent : int32_t {
    InitializationCompleted,
    BannerLoaded,
    BannerLoadFailed,
    BannerClicked,
    BannerScreenPresented,
    BannerScreenDismissed,
    BannerLeftApplication,
    RewardedVideoOpened,
    RewardedVideoClosed,
    RewardedVideoAvailable,
    RewardedVideoUnavailable,
    RewardedVideoShowFailed,
    RewardedVideoRewarded,
    RewardedVideoClicked,
    InterstitialReady,
    InterstitialLoadFailed,
    InterstitialOpened,
    InterstitialClicked,
    InterstitialShowSucceeded,
    InterstitialShowFailed,
    InterstitialClosed,
};

// One event of a show, `afterSeconds` of real time after the show was asked for.
struct ScriptedMediationEvent {
    MediationEvent event = MediationEvent::RewardedVideoOpened;
    double afterSeconds = 0.0;
};

// What one show does: its events, in the order listed when their times tie.
struct AdShowScript {
    std::vector<ScriptedMediationEvent> steps;

    // Opened at once, the reward after `rewardAfter`, closed after `closeAfter`.
    static AdShowScript RewardedVideoWatched(double rewardAfter = 1.0, double closeAfter = 1.0);
    // Opened at once, closed after `closeAfter`, no reward.
    static AdShowScript RewardedVideoClosedWithoutReward(double closeAfter = 1.0);
    // Opened at once, closed after `closeAfter`, the reward only after `rewardAfter`.
    static AdShowScript RewardedVideoRewardAfterClose(double closeAfter = 1.0, double rewardAfter = 2.0);
    static AdShowScript RewardedVideoShowFailed();
    // Opened and show succeeded at once, closed after `closeAfter`.
    static AdShowScript InterstitialShown(double closeAfter = 1.0);
    static AdShowScript InterstitialShowFailed();
    // Closed after `closeAfter` without a show-succeeded or show-failed event.
    static AdShowScript InterstitialClosedWithoutShowEvent(double closeAfter = 1.0);
};

// How the loads of one format end, `latencySeconds` of real time after they were asked for:
// with the format ready, with a failure, or not at all until a command raises the outcome.
enum class SimulatedLoad : int32_t { Succeeds, Fails, Pending };

struct LoadScript {
    SimulatedLoad outcome = SimulatedLoad::Succeeds;
    double latencySeconds = 0.5;
    std::string error = "No fill";  // the banner's load-failed text
};

// The network's behaviour. The defaults are the script the executable plays with: everything
// loads after a short latency, videos are watched to the end and pay their reward, interstitials
// show and close, banners load.
struct MediationScript {
    double initLatencySeconds = 0.0;
    LoadScript interstitialLoad;
    LoadScript rewardedVideoLoad;
    LoadScript bannerLoad;
    // For each show that no queued script (QueueRewardedVideoShow, QueueInterstitialShow) covers.
    AdShowScript rewardedVideoShow = AdShowScript::RewardedVideoWatched();
    AdShowScript interstitialShow = AdShowScript::InterstitialShown();
};

// One call the app made, with the frame and the real time it was made at.
struct MediationCall {
    std::string name;               // the operation, as named by IMediationNetwork ("LoadBanner")
    std::vector<std::string> args;  // its arguments as text ("320x50", "2"; "true"; unit names)
    int64_t frame = 0;
    double realTime = 0.0;
};

// The simulated ad-mediation network, one per world (World::System<SimulatedMediationNetwork>()).
// It shows nothing: it records every call and raises the events its script gives, through the
// world's frame-start pump. Init raises the initialisation-completed event once, after the first
// call. A load raises the format's ready (available) or failed (unavailable) event; a show asked
// for while the format is not ready fails, otherwise the format is no longer ready until the next
// load and the show's script runs.
class SimulatedMediationNetwork final : public IMediationNetwork, public WorldSystem {
public:
    explicit SimulatedMediationNetwork(World& world);

    static SimulatedMediationNetwork& Current();

    const MediationScript& Script() const { return _script; }
    // Applies to calls made from now on.
    void SetScript(MediationScript script) { _script = std::move(script); }
    // The script of the next show of the format, before the script's default one; in order.
    void QueueRewardedVideoShow(AdShowScript show) { _rewardedVideoShows.push_back(std::move(show)); }
    void QueueInterstitialShow(AdShowScript show) { _interstitialShows.push_back(std::move(show)); }
    // Raises an event at the next frame start as if the network had: a pending load's outcome, a
    // banner dismissed, a click. `error` is the text of BannerLoadFailed.
    void Raise(MediationEvent event, std::string error = {});

    const std::vector<MediationCall>& Calls() const { return _calls; }
    // The calls of one operation, in order.
    std::vector<MediationCall> Calls(const std::string& name) const;
    void ClearCalls() { _calls.clear(); }

    void SetUserId(const std::string& userId) override;
    void Init(const std::string& appKey, const std::vector<AdUnit>& units) override;
    void ValidateIntegration() override;
    void SetManualLoadRewardedVideo(bool manual) override;
    bool IsInterstitialReady() override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void LoadBanner(BannerSize size, int32_t position) override;
    void DisplayBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void OnPause(bool paused) override;

    void OnFrameStart() override;

private:
    void Record(std::string name, std::vector<std::string> args = {});
    void Schedule(MediationEvent event, double afterSeconds, std::string error = {});
    void ScheduleLoad(const LoadScript& load, MediationEvent ready, MediationEvent failed);
    void ScheduleShow(std::deque<AdShowScript>& queued, const AdShowScript& fallback);
    // The event's effect on the formats' readiness, then its handlers.
    void Fire(MediationEvent event, const std::string& error);

    World& _world;
    MediationScript _script;
    std::deque<AdShowScript> _rewardedVideoShows;
    std::deque<AdShowScript> _interstitialShows;
    std::vector<MediationCall> _calls;
    SdkEventQueue _events;
    bool _initialised = false;
    bool _interstitialReady = false;
    bool _rewardedVideoAvailable = false;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::MediationEvent, InitializationCompleted, BannerLoaded, BannerLoadFailed, BannerClicked,
                  BannerScreenPresented, BannerScreenDismissed, BannerLeftApplication, RewardedVideoOpened,
                  RewardedVideoClosed, RewardedVideoAvailable, RewardedVideoUnavailable, RewardedVideoShowFailed,
                  RewardedVideoRewarded, RewardedVideoClicked, InterstitialReady, InterstitialLoadFailed,
                  InterstitialOpened, InterstitialClicked, InterstitialShowSucceeded, InterstitialShowFailed,
                  InterstitialClosed);
ENGINE_ENUM_NAMES(engine::SimulatedLoad, Succeeds, Fails, Pending);
