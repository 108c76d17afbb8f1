/*
 * App calls become log entries, and initialisation, loads and shows also become timed events on
 * one SdkEventQueue. OnFrameStart delivers the due events through Fire, which updates the
 * readiness flags and invokes the handlers. Loading makes a format ready only when its event
 * arrives, whereas an accepted show clears the flag within the call. The script is read when a
 * call is made, so replacing it leaves events already scheduled as they are.
 */
#include "engine/sdk/simulated_mediation_network.h"

#include "engine/core/world.h"

#include <fmt/format.h>

#include <utility>

namespace engine {

IMediationNetwork& IMediationNetwork::Current() { return SimulatedMediationNetwork::Current(); }

// Both delays count from the show call, not from the previous step. With the defaults, reward and
// close tie at 1.0 s and the listing order puts the reward first; a rewardAfter above closeAfter
// would deliver it after the close.
AdShowScript AdShowScript::RewardedVideoWatched(double rewardAfter, double closeAfter) {
    return {{{MediationEvent::RewardedVideoOpened, 0.0},
             {MediationEvent::RewardedVideoRewarded, rewardAfter},
             {MediationEvent::RewardedVideoClosed, closeAfter}}};
}

AdShowScript AdShowScript::RewardedVideoClosedWithoutReward(double closeAfter) {
    return {{{MediationEvent::RewardedVideoOpened, 0.0}, {MediationEvent::RewardedVideoClosed, closeAfter}}};
}

// The times decide the order, not the name: the defaults close at 1.0 s and reward at 2.0 s, but a
// rewardAfter below closeAfter would bring the reward first. On a tie the close comes first, as
// listed.
AdShowScript AdShowScript::RewardedVideoRewardAfterClose(double closeAfter, double rewardAfter) {
    return {{{MediationEvent::RewardedVideoOpened, 0.0},
             {MediationEvent::RewardedVideoClosed, closeAfter},
             {MediationEvent::RewardedVideoRewarded, rewardAfter}}};
}

AdShowScript AdShowScript::RewardedVideoShowFailed() { return {{{MediationEvent::RewardedVideoShowFailed, 0.0}}}; }

// Opened and show succeeded share offset 0, so they arrive in the same frame, in that order.
AdShowScript AdShowScript::InterstitialShown(double closeAfter) {
    return {{{MediationEvent::InterstitialOpened, 0.0},
             {MediationEvent::InterstitialShowSucceeded, 0.0},
             {MediationEvent::InterstitialClosed, closeAfter}}};
}

AdShowScript AdShowScript::InterstitialShowFailed() { return {{{MediationEvent::InterstitialShowFailed, 0.0}}}; }

AdShowScript AdShowScript::InterstitialClosedWithoutShowEvent(double closeAfter) {
    return {{{MediationEvent::InterstitialOpened, 0.0}, {MediationEvent::InterstitialClosed, closeAfter}}};
}

SimulatedMediationNetwork::SimulatedMediationNetwork(World& world) : _world(world) {}

SimulatedMediationNetwork& SimulatedMediationNetwork::Current() {
    return World::Current().System<SimulatedMediationNetwork>();
}

// Returns copies, so the result is unaffected by later calls or ClearCalls, unlike the reference
// the overload without arguments returns.
std::vector<MediationCall> SimulatedMediationNetwork::Calls(const std::string& name) const {
    std::vector<MediationCall> result;
    for (const auto& call : _calls)
        if (call.name == name) result.push_back(call);
    return result;
}

// Uses the queue instead of calling Fire, so handlers don't run inside Raise. Readiness changes
// too: a raised InterstitialReady lets a show succeed once it has been delivered.
void SimulatedMediationNetwork::Raise(MediationEvent event, std::string error) {
    Schedule(event, 0.0, std::move(error));
}

void SimulatedMediationNetwork::SetUserId(const std::string& userId) { Record("SetUserId", {userId}); }

void SimulatedMediationNetwork::Init(const std::string& appKey, const std::vector<AdUnit>& units) {
    std::vector<std::string> args{appKey};
    for (AdUnit unit : units) args.push_back(EnumName(unit));
    Record("Init", std::move(args));
    // A repeated Init is logged but schedules nothing. The flag is set at the call, not at
    // delivery, so two calls in one frame still give one event.
    if (_initialised) return;
    _initialised = true;
    Schedule(MediationEvent::InitializationCompleted, _script.initLatencySeconds);
}

void SimulatedMediationNetwork::ValidateIntegration() { Record("ValidateIntegration"); }

void SimulatedMediationNetwork::SetManualLoadRewardedVideo(bool manual) {
    Record("SetManualLoadRewardedVideo", {manual ? "true" : "false"});
}

bool SimulatedMediationNetwork::IsInterstitialReady() {
    // Queries are logged too, so a caller that polls adds an entry with each poll.
    Record("IsInterstitialReady");
    return _interstitialReady;
}

void SimulatedMediationNetwork::LoadInterstitial() {
    Record("LoadInterstitial");
    // The flag is left alone until the outcome arrives, so an interstitial that is already ready
    // can still be shown while another load runs.
    ScheduleLoad(_script.interstitialLoad, MediationEvent::InterstitialReady, MediationEvent::InterstitialLoadFailed);
}

void SimulatedMediationNetwork::ShowInterstitial() {
    Record("ShowInterstitial");
    if (!_interstitialReady) {
        // The refusal also arrives as an event at a later frame start, and it uses up no queued
        // show script.
        Schedule(MediationEvent::InterstitialShowFailed, 0.0);
        return;
    }
    // Cleared at the call, so a second show in the same frame is refused even though the first has
    // not raised its opened event yet.
    _interstitialReady = false;
    ScheduleShow(_interstitialShows, _script.interstitialShow);
}

bool SimulatedMediationNetwork::IsRewardedVideoAvailable() {
    Record("IsRewardedVideoAvailable");
    return _rewardedVideoAvailable;
}

void SimulatedMediationNetwork::LoadRewardedVideo() {
    Record("LoadRewardedVideo");
    ScheduleLoad(_script.rewardedVideoLoad, MediationEvent::RewardedVideoAvailable,
                 MediationEvent::RewardedVideoUnavailable);
}

void SimulatedMediationNetwork::ShowRewardedVideo() {
    Record("ShowRewardedVideo");
    if (!_rewardedVideoAvailable) {
        Schedule(MediationEvent::RewardedVideoShowFailed, 0.0);
        return;
    }
    // As with interstitials, one load pays for one show; the flag returns only with another
    // RewardedVideoAvailable event.
    _rewardedVideoAvailable = false;
    ScheduleShow(_rewardedVideoShows, _script.rewardedVideoShow);
}

void SimulatedMediationNetwork::LoadBanner(BannerSize size, int32_t position) {
    Record("LoadBanner", {fmt::format("{0}x{1}", size.width, size.height), std::to_string(position)});
    // Banners have no readiness flag: the outcome only reaches the handlers, and the display, hide
    // and destroy calls below are just logged, without cancelling a pending load.
    ScheduleLoad(_script.bannerLoad, MediationEvent::BannerLoaded, MediationEvent::BannerLoadFailed);
}

void SimulatedMediationNetwork::DisplayBanner() { Record("DisplayBanner"); }

void SimulatedMediationNetwork::HideBanner() { Record("HideBanner"); }

void SimulatedMediationNetwork::DestroyBanner() { Record("DestroyBanner"); }

void SimulatedMediationNetwork::OnPause(bool paused) { Record("OnPause", {paused ? "true" : "false"}); }

void SimulatedMediationNetwork::OnFrameStart() { _events.Deliver(_world.GetClock()); }

void SimulatedMediationNetwork::Record(std::string name, std::vector<std::string> args) {
    const Clock& clock = _world.GetClock();
    _calls.push_back({std::move(name), std::move(args), clock.frameCount, clock.realTime});
}

void SimulatedMediationNetwork::Schedule(MediationEvent event, double afterSeconds, std::string error) {
    // The lambda keeps its own copy of the error because it runs in a later frame, when SetScript
    // may have replaced the script the text came from. The queue is a member, so the captured
    // pointer is not used after this object is gone.
    _events.AfterSeconds(_world.GetClock(), afterSeconds,
                         [this, event, error = std::move(error)] { Fire(event, error); });
}

void SimulatedMediationNetwork::ScheduleLoad(const LoadScript& load, MediationEvent ready, MediationEvent failed) {
    switch (load.outcome) {
        case SimulatedLoad::Succeeds:
            Schedule(ready, load.latencySeconds);
            break;
        case SimulatedLoad::Fails:
            // The text goes along with a failed load of any format, but Fire hands it on only for
            // BannerLoadFailed.
            Schedule(failed, load.latencySeconds, load.error);
            break;
        // Nothing is scheduled, so readiness stays as it was until Raise supplies an outcome.
        case SimulatedLoad::Pending:
            break;
    }
}

void SimulatedMediationNetwork::ScheduleShow(std::deque<AdShowScript>& queued, const AdShowScript& fallback) {
    // The fallback is copied because later shows need it again, while a queued script is moved out
    // and used once. A queued script without steps still replaces the fallback, and that show
    // raises no events.
    AdShowScript show = fallback;
    if (!queued.empty()) {
        show = std::move(queued.front());
        queued.pop_front();
    }
    // All steps are scheduled now against the same clock reading, so equal offsets give equal
    // times and the queue's running number keeps them in listed order.
    for (const auto& step : show.steps) Schedule(step.event, step.afterSeconds);
}

void SimulatedMediationNetwork::Fire(MediationEvent event, const std::string& error) {
    // There is no default branch: an enumerator added without a case here would be delivered
    // without any effect.
    switch (event) {
        case MediationEvent::InitializationCompleted:
            InitializationCompleted.Invoke();
            break;
        case MediationEvent::BannerLoaded:
            BannerLoaded.Invoke();
            break;
        case MediationEvent::BannerLoadFailed:
            BannerLoadFailed.Invoke(error);
            break;
        case MediationEvent::BannerClicked:
            BannerClicked.Invoke();
            break;
        case MediationEvent::BannerScreenPresented:
            BannerScreenPresented.Invoke();
            break;
        case MediationEvent::BannerScreenDismissed:
            BannerScreenDismissed.Invoke();
            break;
        case MediationEvent::BannerLeftApplication:
            BannerLeftApplication.Invoke();
            break;
        case MediationEvent::RewardedVideoOpened:
            RewardedVideoOpened.Invoke();
            break;
        case MediationEvent::RewardedVideoClosed:
            RewardedVideoClosed.Invoke();
            break;
        case MediationEvent::RewardedVideoAvailable:
            // Set before the handlers run, so one that calls ShowRewardedVideo straight away is
            // accepted.
            _rewardedVideoAvailable = true;
            RewardedVideoAvailable.Invoke();
            break;
        case MediationEvent::RewardedVideoUnavailable:
            _rewardedVideoAvailable = false;
            RewardedVideoUnavailable.Invoke();
            break;
        case MediationEvent::RewardedVideoShowFailed:
            RewardedVideoShowFailed.Invoke();
            break;
        case MediationEvent::RewardedVideoRewarded:
            RewardedVideoRewarded.Invoke();
            break;
        case MediationEvent::RewardedVideoClicked:
            RewardedVideoClicked.Invoke();
            break;
        case MediationEvent::InterstitialReady:
            _interstitialReady = true;
            InterstitialReady.Invoke();
            break;
        case MediationEvent::InterstitialLoadFailed:
            // A failed load also withdraws an interstitial that an earlier load had made ready;
            // the next show is then refused.
            _interstitialReady = false;
            InterstitialLoadFailed.Invoke();
            break;
        case MediationEvent::InterstitialOpened:
            InterstitialOpened.Invoke();
            break;
        case MediationEvent::InterstitialClicked:
            InterstitialClicked.Invoke();
            break;
        case MediationEvent::InterstitialShowSucceeded:
            InterstitialShowSucceeded.Invoke();
            break;
        case MediationEvent::InterstitialShowFailed:
            InterstitialShowFailed.Invoke();
            break;
        // Closing leaves readiness alone, since ShowInterstitial already cleared it; an
        // interstitial loaded while this one was showing therefore stays ready.
        case MediationEvent::InterstitialClosed:
            InterstitialClosed.Invoke();
            break;
    }
}

}  // namespace engine
