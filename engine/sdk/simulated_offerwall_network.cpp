/*
 * Stands in for an offerwall provider: calls are logged and answered later with scripted events
 * instead of real content. Connect, RequestContent and ShowContent each queue a lambda in _events,
 * and OnFrameStart delivers the due ones, so handlers run from the frame pump and not inside the
 * app's call. The usual order is connect, request, show, dismiss. _connected gates requests, the
 * placement's own content flag gates showing, and _onScreen decides whether a dismiss still
 * applies.
 */
#include "engine/sdk/simulated_offerwall_network.h"

#include "engine/core/world.h"

#include <utility>

namespace engine {

IOfferwallNetwork& IOfferwallNetwork::Current() { return SimulatedOfferwallNetwork::Current(); }

SimulatedOfferwallNetwork::SimulatedOfferwallNetwork(World& world) : _world(world) {}

SimulatedOfferwallNetwork& SimulatedOfferwallNetwork::Current() {
    return World::Current().System<SimulatedOfferwallNetwork>();
}

std::vector<OfferwallCall> SimulatedOfferwallNetwork::Calls(const std::string& name) const {
    std::vector<OfferwallCall> result;
    for (const auto& call : _calls)
        if (call.name == name) result.push_back(call);
    return result;
}

bool SimulatedOfferwallNetwork::DismissContent() {
    if (!_onScreen) return false;
    // The placement is captured now, so if other content is on screen by the next frame, Dismiss
    // sees a mismatch and leaves it alone.
    _events.AfterFrames(_world.GetClock(), 1, [this, placement = _onScreen] { Dismiss(placement); });
    return true;
}

void SimulatedOfferwallNetwork::Connect(const std::string& key, const OfferwallConnectOptions& options) {
    Record("Connect", {key, options.userId});
    // The result and message are copied into the lambda. Reading _script at delivery would let a
    // later SetScript change a connect already under way.
    _events.AfterSeconds(_world.GetClock(), _script.connectLatencySeconds,
                         [this, result = _script.connect, message = _script.connectMessage] {
                             switch (result) {
                                 case OfferwallConnectResult::Succeeds:
                                     _connected = true;
                                     ConnectSucceeded.Invoke();
                                     break;
                                 case OfferwallConnectResult::Warns:
                                     _connected = true;
                                     ConnectWarning.Invoke(message);
                                     break;
                                 // A failure leaves _connected as it was, so a failed reconnect
                                 // does not undo an earlier success.
                                 case OfferwallConnectResult::Fails:
                                     ConnectFailed.Invoke(message);
                                     break;
                             }
                         });
}

bool SimulatedOfferwallNetwork::IsConnected() {
    Record("IsConnected");
    return _connected;
}

void SimulatedOfferwallNetwork::SetUserSegment(int32_t segment) { Record("SetUserSegment", {std::to_string(segment)}); }

std::shared_ptr<OfferwallPlacement> SimulatedOfferwallNetwork::CreatePlacement(const std::string& name) {
    Record("CreatePlacement", {name});
    return std::make_shared<OfferwallPlacement>(name);
}

void SimulatedOfferwallNetwork::RequestContent(const std::shared_ptr<OfferwallPlacement>& placement) {
    if (!placement) return;
    Record("RequestContent", {placement->Name()});
    // The connection is tested when the request is made, not when it is answered. With a 0.5 s
    // connect latency, a request made at 0.2 s fails even though the connection follows.
    if (!_connected) {
        _events.AfterSeconds(_world.GetClock(), 0.0, [this, placement] {
            Fire(*placement, &OfferwallPlacement::RequestFailed, &IOfferwallNetwork::RequestFailed);
        });
        return;
    }
    _events.AfterSeconds(
        _world.GetClock(), _script.requestLatencySeconds,
        [this, placement, succeeds = _script.requestSucceeds, content = _script.contentAvailable] {
            if (!succeeds) {
                Fire(*placement, &OfferwallPlacement::RequestFailed, &IOfferwallNetwork::RequestFailed);
                return;
            }
            // Set before the events fire, so a handler can call ShowContent at once and pass its
            // availability check.
            placement->SetContentAvailable(content);
            Fire(*placement, &OfferwallPlacement::RequestSucceeded, &IOfferwallNetwork::RequestSucceeded);
            if (content) Fire(*placement, &OfferwallPlacement::ContentReady, &IOfferwallNetwork::ContentReady);
        });
}

void SimulatedOfferwallNetwork::ShowContent(const std::shared_ptr<OfferwallPlacement>& placement) {
    if (!placement) return;
    Record("ShowContent", {placement->Name()});
    // The call is already recorded here, so a show without content appears in Calls() but raises
    // no event.
    if (!placement->IsContentAvailable()) return;
    // One request pays for one show: the flag is cleared at the call, so a second ShowContent
    // before the queued event runs stops at the check above.
    placement->SetContentAvailable(false);
    _events.AfterSeconds(_world.GetClock(), 0.0, [this, placement, dismissAfter = _script.dismissAfterFrames] {
        // Set before ContentShown fires, so a handler may already call DismissContent.
        _onScreen = placement;
        Fire(*placement, &OfferwallPlacement::ContentShown, &IOfferwallNetwork::ContentShown);
        if (dismissAfter)
            _events.AfterFrames(_world.GetClock(), *dismissAfter, [this, placement] { Dismiss(placement); });
    });
}

void SimulatedOfferwallNetwork::OnFrameStart() { _events.Deliver(_world.GetClock()); }

void SimulatedOfferwallNetwork::Record(std::string name, std::vector<std::string> args) {
    const Clock& clock = _world.GetClock();
    _calls.push_back({std::move(name), std::move(args), clock.frameCount, clock.realTime});
}

void SimulatedOfferwallNetwork::Fire(OfferwallPlacement& placement, PlacementEvent own, NetworkEvent shared) {
    (placement.*own).Invoke(placement);
    (this->*shared).Invoke(placement);
}

void SimulatedOfferwallNetwork::Dismiss(const std::shared_ptr<OfferwallPlacement>& placement) {
    // Once only: the viewer may close it before the scripted dismiss comes.
    if (_onScreen != placement) return;
    // Cleared before the handlers run, so they see an empty screen. Callers pass their lambda's
    // own copy of the pointer; passing _onScreen itself would leave `placement` null after this
    // reset.
    _onScreen.reset();
    Fire(*placement, &OfferwallPlacement::ContentDismissed, &IOfferwallNetwork::ContentDismissed);
}

}  // namespace engine
