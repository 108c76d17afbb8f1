// The offerwall.
#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/static_state.h"
#include "engine/sdk/offerwall_network.h"
#include "publisher_sdk/ads/orvex_support_ads.h"

#include <memory>
#include <optional>

namespace Orvex::SDK::Ads {
namespace {

struct OfferwallState {
    // The one-shot handlers of the current request, on its placement; empty when not subscribed.
    engine::EventToken readyHandler;
    engine::EventToken dismissHandler;
    // The awaitable offerwall call in progress, if any.
    std::optional<engine::TaskCompletionSource<bool>> call;
};

OfferwallState& State() {
    static OfferwallState state;
    static const engine::StaticReset reset([] { state = OfferwallState{}; });
    return state;
}

void OnContentReady(engine::OfferwallPlacement& placement) {
    engine::Log::Info("Offerwall content is ready.");
    engine::IOfferwallNetwork::Current().ShowContent(OrvexSupportAds::offerwallPlacement);
    placement.ContentReady.Remove(State().readyHandler);
    State().readyHandler = {};
}

void OnContentDismiss(engine::OfferwallPlacement& placement) {
    engine::Log::Info("Offerwall has been dismissed.");
    placement.ContentDismissed.Remove(State().dismissHandler);
    State().dismissHandler = {};
}

}  // namespace

void OrvexSupportAds::TapjoyShowOfferWall() {
    if (engine::IOfferwallNetwork::Current().IsConnected()) {
        RequestOfferwall();
        return;
    }
    engine::Log::Warning("Tapjoy SDK must be connected before you can request content.");
    InvokeSlot(TapJopyOnRequestFailure);
}

void OrvexSupportAds::RequestOfferwall() {
    engine::Log::Info("Requesting offerwall...");
    OfferwallState& state = State();
    // An earlier request's one-shot handlers leave with its placement, so its late events can
    // neither show nor close this request's content.
    if (offerwallPlacement) {
        offerwallPlacement->ContentReady.Remove(state.readyHandler);
        offerwallPlacement->ContentDismissed.Remove(state.dismissHandler);
    }
    engine::IOfferwallNetwork& network = engine::IOfferwallNetwork::Current();
    offerwallPlacement = network.CreatePlacement(kOfferwallPlacementName);
    state.readyHandler = offerwallPlacement->ContentReady.Add(&OnContentReady);
    state.dismissHandler = offerwallPlacement->ContentDismissed.Add(&OnContentDismiss);
    network.RequestContent(offerwallPlacement);
}

engine::Task<bool> OrvexSupportAds::TapjoyShowOfferWallAsync() {
    std::optional<engine::TaskCompletionSource<bool>>& pending = State().call;
    // The slots hold one call's actions: a second call would take them from the first.
    if (pending && !pending->IsCompleted()) {
        engine::Log::Warning("OrvexSupportAds: the offerwall is already being shown");
        return engine::Task<bool>::FromResult(false);
    }
    engine::TaskCompletionSource<bool> call;
    pending = call;
    auto isSuccess = std::make_shared<bool>(false);
    TapJopyOnRequestFailure = [call]() mutable { call.TrySetResult(false); };
    TapJopyOnRequestSuccess = [call, isSuccess]() mutable {
        // Without content no ready or dismiss event follows: the call ends here.
        if (offerwallPlacement && offerwallPlacement->IsContentAvailable()) {
            *isSuccess = true;
        } else {
            call.TrySetResult(false);
        }
    };
    TapJopyOnContentDismiss = [call, isSuccess]() mutable {
        if (*isSuccess) call.TrySetResult(true);
    };
    TapjoyShowOfferWall();
    return call.GetTask();
}

engine::Routine OrvexSupportAds::DelayShowTapJoy() {
    co_await engine::NextFrame{};
    InvokeSlot(TapJopyOnRequestSuccess);
    co_await engine::NextFrame{};
    InvokeSlot(TapJopyOnContentDismiss);
}

}  // namespace Orvex::SDK::Ads
