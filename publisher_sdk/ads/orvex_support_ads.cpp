/*
 * Starts the ad mediation and offerwall networks for the logged-in player and subscribes the
 * manager to their events. A successful login runs Init, which takes the keys from the player
 * record, starts each network and registers the relays. The event and relay pairs are listed once,
 * in the ForEach templates, which serve both registration and removal. Once Init has succeeded,
 * Update polls at intervals and asks for ads that are not ready. The callback slots are static, so
 * they do not depend on the life of the manager object.
 */
#include "publisher_sdk/ads/orvex_support_ads.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "engine/sdk/mediation_network.h"
#include "engine/sdk/offerwall_network.h"
#include "publisher_sdk/backend/orvex_login_support.h"
#include "publisher_sdk/backend/orvex_user.h"
#include "publisher_sdk/backend/text_encoding.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Orvex::SDK::Ads {

using Action = OrvexSupportAds::Action;
using MessageAction = OrvexSupportAds::MessageAction;

// Each slot holds a single callable: assigning one replaces the one before, unlike the networks'
// events, where handlers are added and removed.
Action OrvexSupportAds::onInitializationCompleted;
Action OrvexSupportAds::interstitialOnAdReadyEvent;
Action OrvexSupportAds::interstitialOnAdLoadFailed;
Action OrvexSupportAds::interstitialOnAdOpenedEvent;
Action OrvexSupportAds::interstitialOnAdClickedEvent;
Action OrvexSupportAds::interstitialOnAdShowSucceededEvent;
Action OrvexSupportAds::interstitialOnAdShowFailedEvent;
Action OrvexSupportAds::interstitialOnAdClosedEvent;
Action OrvexSupportAds::bannerOnAdLoadedEvent;
Action OrvexSupportAds::bannerOnAdLoadFailedEvent;
Action OrvexSupportAds::bannerOnAdClickedEvent;
Action OrvexSupportAds::bannerOnAdScreenPresentedEvent;
Action OrvexSupportAds::bannerOnAdScreenDismissedEvent;
Action OrvexSupportAds::bannerOnAdLeftApplicationEvent;
Action OrvexSupportAds::rewardedVideoOnAdRewardedEvent;
Action OrvexSupportAds::rewardedVideoOnAdShowFailedEvent;
Action OrvexSupportAds::rewardedVideoOnAdAvailable;
Action OrvexSupportAds::rewardedVideoOnAdUnavailable;
Action OrvexSupportAds::rewardedVideoOnAdOpenedEvent;
Action OrvexSupportAds::rewardedVideoOnAdClosedEvent;
Action OrvexSupportAds::rewardedVideoOnAdClickedEvent;
Action OrvexSupportAds::TapJopyOnConnectSuccess;
// The connect warning and failure slots also receive a message, hence their separate type.
MessageAction OrvexSupportAds::TapJopyOnConnectWarning;
MessageAction OrvexSupportAds::TapJopyOnConnectFailed;
Action OrvexSupportAds::TapJopyOnRequestSuccess;
Action OrvexSupportAds::TapJopyOnRequestFailure;
Action OrvexSupportAds::TapJopyOnContentReady;
Action OrvexSupportAds::TapJopyOnContentShow;
Action OrvexSupportAds::TapJopyOnContentDismiss;
std::shared_ptr<engine::OfferwallPlacement> OrvexSupportAds::offerwallPlacement;
bool OrvexSupportAds::_isLoadBanner = false;
bool OrvexSupportAds::_isBannerDisplay = false;
// Returns the statics above to their starting values. A slot added above must be added here too,
// or its old callback would survive the reset.
const engine::StaticReset OrvexSupportAds::_resetStatics([] {
    using Ads = OrvexSupportAds;
    for (Action* slot : {&Ads::onInitializationCompleted,       &Ads::interstitialOnAdReadyEvent,
                         &Ads::interstitialOnAdLoadFailed,      &Ads::interstitialOnAdOpenedEvent,
                         &Ads::interstitialOnAdClickedEvent,    &Ads::interstitialOnAdShowSucceededEvent,
                         &Ads::interstitialOnAdShowFailedEvent, &Ads::interstitialOnAdClosedEvent,
                         &Ads::bannerOnAdLoadedEvent,           &Ads::bannerOnAdLoadFailedEvent,
                         &Ads::bannerOnAdClickedEvent,          &Ads::bannerOnAdScreenPresentedEvent,
                         &Ads::bannerOnAdScreenDismissedEvent,  &Ads::bannerOnAdLeftApplicationEvent,
                         &Ads::rewardedVideoOnAdRewardedEvent,  &Ads::rewardedVideoOnAdShowFailedEvent,
                         &Ads::rewardedVideoOnAdAvailable,      &Ads::rewardedVideoOnAdUnavailable,
                         &Ads::rewardedVideoOnAdOpenedEvent,    &Ads::rewardedVideoOnAdClosedEvent,
                         &Ads::rewardedVideoOnAdClickedEvent,   &Ads::TapJopyOnConnectSuccess,
                         &Ads::TapJopyOnRequestSuccess,         &Ads::TapJopyOnRequestFailure,
                         &Ads::TapJopyOnContentReady,           &Ads::TapJopyOnContentShow,
                         &Ads::TapJopyOnContentDismiss})
        *slot = nullptr;
    // These two have another type and cannot go in the list of Action pointers.
    Ads::TapJopyOnConnectWarning = nullptr;
    Ads::TapJopyOnConnectFailed = nullptr;
    Ads::offerwallPlacement.reset();
    Ads::_isLoadBanner = false;
    Ads::_isBannerDisplay = false;
});

namespace {

// A local static is created on first use, so it does not depend on the order in which other files'
// statics are built, and its reset is registered at the same moment.
engine::Ref<OrvexSupportAds>& InstanceSlot() {
    static engine::Ref<OrvexSupportAds> instance;
    static const engine::StaticReset reset([] { instance = {}; });
    return instance;
}

// The record the networks start with; its key records must be there.
const OrvexUser& CurrentUser() {
    const OrvexUser* user = OrvexLoginSupport::User();
    // Thrown inside Init, which logs it and leaves isInit false.
    if (user == nullptr) throw std::runtime_error("OrvexSupportAds: there is no player record");
    return *user;
}

// Gives the keys or throws an error naming the missing member. The reference points into the
// player record, so it holds only as long as the record keeps those keys.
template <class Keys>
const Keys& RequireKeys(const std::optional<Keys>& keys, const char* member) {
    if (!keys) throw std::runtime_error(fmt::format("OrvexSupportAds: the player record has no \"{0}\" keys", member));
    return *keys;
}

// Each relay subscribed once: removed first, so that a start-up run again after a failure leaves
// one subscription per event.
auto Reregister(OrvexSupportAds* ads) {
    // The generic parameters let one callable serve events and handlers of different types.
    return [ads](auto& event, auto handler) {
        event.Remove(ads, handler);
        event.Add(ads, handler);
    };
}

}  // namespace

OrvexSupportAds* OrvexSupportAds::Instance() { return InstanceSlot().Get(); }

void OrvexSupportAds::Awake() {
    // The manager that woke last is the one Instance() returns.
    InstanceSlot() = engine::Ref<OrvexSupportAds>(this);
    engine::DontDestroyOnLoad(gameObject());
    // Subscribed from wake until destruction, not just while enabled, so a login also starts the
    // networks when the component is disabled.
    OrvexLoginSupport::onLoginSucceeded().Add(this, &OrvexSupportAds::Init);
}

void OrvexSupportAds::OnEnable() {
    engine::IMediationNetwork::Current().InitializationCompleted.Add(this,
                                                                     &OrvexSupportAds::SdkInitializationCompletedEvent);
}

void OrvexSupportAds::OnDisable() {
    engine::IMediationNetwork::Current().InitializationCompleted.Remove(
        this, &OrvexSupportAds::SdkInitializationCompletedEvent);
}

void OrvexSupportAds::OnDestroy() {
    // The networks outlive the manager: none of their events may reach it once it is gone.
    OrvexLoginSupport::onLoginSucceeded().Remove(this, &OrvexSupportAds::Init);
    UnregisterRelays();
    // Clears the slot only if it still holds this manager, so destroying an older one does not
    // drop a newer one.
    if (InstanceSlot().Get() == this) InstanceSlot() = {};
}

// Runs on each successful login until one start-up completes. An exception is logged here and does
// not travel back into the login event.
void OrvexSupportAds::Init() {
    if (isInit) return;
    try {
        InitIronSource();
        InstallTapJoy();
        // Set last, so a failure in either network leaves the whole start-up to be run again. With
        // ironSource keys but no tapJoy keys, mediation starts, InstallTapJoy throws, Update stays
        // idle, and the next login begins again from InitIronSource.
        isInit = true;
    } catch (...) {
        engine::Log::Error(ErrorText(std::current_exception()));
    }
}

void OrvexSupportAds::InitIronSource() {
    const OrvexUser& user = CurrentUser();
    engine::IMediationNetwork& network = engine::IMediationNetwork::Current();
    // The user id is set before any Init call, so the network already has it when it starts.
    network.SetUserId(user.adsId.value_or(""));
    const IronSourceKey& keys = RequireKeys(user.ironSource, "ironSource");
    // A missing and an empty appId count the same: each ad unit is then started with its own key.
    // Otherwise a single call starts the network with the shared key.
    if (keys.appId.value_or("").empty()) {
        network.Init(keys.reward.value_or(""), {engine::AdUnit::RewardedVideo});
        network.Init(keys.interstitial.value_or(""), {engine::AdUnit::Interstitial});
        network.Init(keys.banner.value_or(""), {engine::AdUnit::Banner});
    } else {
        network.Init(*keys.appId, {});
    }
    network.ValidateIntegration();
    // The reload poll is then the only place that loads rewarded videos.
    network.SetManualLoadRewardedVideo(true);
    RegisterBannerAdEvent();
    RegisterEventVideoReward();
    RegisterInterstitialAds();
    // The first interstitial is requested at once instead of waiting for the poll, and after its
    // relays are registered, so that the result reaches them. Rewarded videos are left to the
    // poll.
    LoadInterstitialAd();
}

void OrvexSupportAds::InstallTapJoy() {
    const OrvexUser& user = CurrentUser();
    const TapJoyKey& keys = RequireKeys(user.tapJoy, "tapJoy");
    engine::IOfferwallNetwork& network = engine::IOfferwallNetwork::Current();
    network.Connect(keys.key.value_or(""), {user.adsId.value_or("")});
    for (int32_t segment : {2, 1, 0, -1}) network.SetUserSegment(segment);  // VIP, payer, non-payer, none
    ForEachOfferwallRelay(Reregister(this));
}

// Calls `each` with every banner event and the member that handles it. Registration and removal
// both walk this list, so a pair added here is covered by both, while one subscribed elsewhere
// would stay behind after the manager is destroyed.
template <class F>
void OrvexSupportAds::ForEachBannerRelay(F&& each) {
    engine::IMediationNetwork& network = engine::IMediationNetwork::Current();
    each(network.BannerLoaded, &OrvexSupportAds::BannerOnAdLoadedEvent);
    each(network.BannerLoadFailed, &OrvexSupportAds::BannerOnAdLoadFailedEvent);
    each(network.BannerClicked, &OrvexSupportAds::BannerOnAdClickedEvent);
    each(network.BannerScreenPresented, &OrvexSupportAds::BannerOnAdScreenPresentedEvent);
    each(network.BannerScreenDismissed, &OrvexSupportAds::BannerOnAdScreenDismissedEvent);
    each(network.BannerLeftApplication, &OrvexSupportAds::BannerOnAdLeftApplicationEvent);
}

template <class F>
void OrvexSupportAds::ForEachRewardedVideoRelay(F&& each) {
    engine::IMediationNetwork& network = engine::IMediationNetwork::Current();
    each(network.RewardedVideoOpened, &OrvexSupportAds::RewardedVideoOnAdOpenedEvent);
    each(network.RewardedVideoClosed, &OrvexSupportAds::RewardedVideoOnAdClosedEvent);
    each(network.RewardedVideoAvailable, &OrvexSupportAds::RewardedVideoOnAdAvailable);
    each(network.RewardedVideoUnavailable, &OrvexSupportAds::RewardedVideoOnAdUnavailable);
    each(network.RewardedVideoShowFailed, &OrvexSupportAds::RewardedVideoOnAdShowFailedEvent);
    each(network.RewardedVideoRewarded, &OrvexSupportAds::RewardedVideoOnAdRewardedEvent);
    each(network.RewardedVideoClicked, &OrvexSupportAds::RewardedVideoOnAdClickedEvent);
}

template <class F>
void OrvexSupportAds::ForEachInterstitialRelay(F&& each) {
    engine::IMediationNetwork& network = engine::IMediationNetwork::Current();
    each(network.InterstitialReady, &OrvexSupportAds::InterstitialOnAdReadyEvent);
    each(network.InterstitialLoadFailed, &OrvexSupportAds::InterstitialOnAdLoadFailed);
    each(network.InterstitialOpened, &OrvexSupportAds::InterstitialOnAdOpenedEvent);
    each(network.InterstitialClicked, &OrvexSupportAds::InterstitialOnAdClickedEvent);
    each(network.InterstitialShowSucceeded, &OrvexSupportAds::InterstitialOnAdShowSucceededEvent);
    each(network.InterstitialShowFailed, &OrvexSupportAds::InterstitialOnAdShowFailedEvent);
    each(network.InterstitialClosed, &OrvexSupportAds::InterstitialOnAdClosedEvent);
}

// Same scheme as the lists above, but on the offerwall network, so InstallTapJoy registers it
// separately from the mediation relays.
template <class F>
void OrvexSupportAds::ForEachOfferwallRelay(F&& each) {
    engine::IOfferwallNetwork& network = engine::IOfferwallNetwork::Current();
    each(network.ConnectSucceeded, &OrvexSupportAds::HandleConnectSuccess);
    each(network.ConnectWarning, &OrvexSupportAds::HandleConnectWarning);
    each(network.ConnectFailed, &OrvexSupportAds::HandleConnectFailed);
    each(network.RequestSucceeded, &OrvexSupportAds::HandlePlacementRequestSuccess);
    each(network.RequestFailed, &OrvexSupportAds::HandlePlacementRequestFailure);
    each(network.ContentReady, &OrvexSupportAds::HandlePlacementContentReady);
    each(network.ContentShown, &OrvexSupportAds::HandlePlacementContentShow);
    each(network.ContentDismissed, &OrvexSupportAds::HandlePlacementContentDismiss);
}

void OrvexSupportAds::RegisterBannerAdEvent() { ForEachBannerRelay(Reregister(this)); }

void OrvexSupportAds::RegisterEventVideoReward() { ForEachRewardedVideoRelay(Reregister(this)); }

void OrvexSupportAds::RegisterInterstitialAds() { ForEachInterstitialRelay(Reregister(this)); }

void OrvexSupportAds::UnregisterRelays() {
    // The event is taken by reference so that the removal acts on the network's own event and not
    // on a copy.
    auto remove = [this](auto& event, auto handler) { event.Remove(this, handler); };
    ForEachBannerRelay(remove);
    ForEachRewardedVideoRelay(remove);
    ForEachInterstitialRelay(remove);
    ForEachOfferwallRelay(remove);
}

// Calls a copy, because the callback may assign or clear its own slot, which would otherwise
// destroy the callable while it is running. An empty slot is skipped.
void OrvexSupportAds::InvokeSlot(const Action& slot) {
    if (!slot) return;
    const Action action = slot;
    action();
}

// Copies the slot before the call for the same reason; the message is passed on unchanged.
void OrvexSupportAds::InvokeSlot(const MessageAction& slot, const std::string& message) {
    if (!slot) return;
    const MessageAction action = slot;
    action(message);
}

bool OrvexSupportAds::IsInterstitialReady() { return engine::IMediationNetwork::Current().IsInterstitialReady(); }

void OrvexSupportAds::LoadInterstitialAd() { engine::IMediationNetwork::Current().LoadInterstitial(); }

bool OrvexSupportAds::IsRewardedVideoAvailable() {
    return engine::IMediationNetwork::Current().IsRewardedVideoAvailable();
}

void OrvexSupportAds::Update() {
    if (!isInit) return;
    // Compared before this frame's time is added, so the poll runs one frame after the limit is
    // reached. With a limit of 10 s and frames of 0.5 s, the sum reaches 10 in the 20th frame, and
    // the 21st checks the ads and starts again from 0.
    if (_timeCur >= _timeReloadAds) {
        // Each kind is requested only when it is not ready, so an ad already loaded is not asked
        // for again.
        if (!IsInterstitialReady()) LoadInterstitialAd();
        if (!IsRewardedVideoAvailable()) engine::IMediationNetwork::Current().LoadRewardedVideo();
        _timeCur = 0.0f;  // this frame's time is not added
        return;
    }
    // Real time: the poll goes on while the game's time scale is 0.
    _timeCur += engine::Time::UnscaledDeltaTime();
}

void OrvexSupportAds::OnApplicationFocus(bool focused) {
    if (!focused) return;
    // Nobody awaits the reload: its errors are logged instead of lost.
    OrvexLoginSupport::LoadUser().Forget();
}

// Passes on both pausing and resuming, whether or not Init has succeeded.
void OrvexSupportAds::OnApplicationPause(bool paused) { engine::IMediationNetwork::Current().OnPause(paused); }

}  // namespace Orvex::SDK::Ads
