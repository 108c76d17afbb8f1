#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/world_system.h"
#include "engine/sdk/offerwall_network.h"
#include "engine/sdk/sdk_event_queue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class World;

enum class OfferwallConnectResult : int32_t { Succeeds, Warns, Fails };

// The network's behaviour. The defaults are the script the executable plays with: it connects, every
// request finds content, and the viewer closes the offerwall a second after it shows.
struct OfferwallScript {
    OfferwallConnectResult connect = OfferwallConnectResult::Succeeds;
    std::string connectMessage;  // the warning's or the failure's text
    double connectLatencySeconds = 0.5;
    bool requestSucceeds = true;
    bool contentAvailable = true;  // what a successful request finds
    double requestLatencySeconds = 0.5;
    // Frames from the content-show event to the dismiss; nullopt: only DismissContent closes it.
    std::optional<int64_t> dismissAfterFrames = 60;
};

// One call the app made, with the frame and the real time it was made at.
struct OfferwallCall {
    std::string name;               // the operation, as named by IOfferwallNetwork ("RequestContent")
    std::vector<std::string> args;  // its arguments as text (the key and user id; a segment; a name)
    int64_t frame = 0;
    double realTime = 0.0;
};

// The simulated offerwall network, one per world (World::System<SimulatedOfferwallNetwork>()). It
// shows nothing: it records every call and raises the events its script gives through the world's
// frame-start pump. A request made before the network is connected fails. Events of a placement
// run the placement's handlers first, then the network-wide ones.
class SimulatedOfferwallNetwork final : public IOfferwallNetwork, public WorldSystem {
public:
    explicit SimulatedOfferwallNetwork(World& world);

    static SimulatedOfferwallNetwork& Current();

    const OfferwallScript& Script() const { return _script; }
    // Applies to calls made from now on.
    void SetScript(OfferwallScript script) { _script = std::move(script); }
    // The viewer closes the content on screen: its dismiss event at the next frame start. False
    // when nothing is on screen.
    bool DismissContent();

    const std::vector<OfferwallCall>& Calls() const { return _calls; }
    std::vector<OfferwallCall> Calls(const std::string& name) const;
    void ClearCalls() { _calls.clear(); }

    void Connect(const std::string& key, const OfferwallConnectOptions& options) override;
    bool IsConnected() override;
    void SetUserSegment(int32_t segment) override;
    std::shared_ptr<OfferwallPlacement> CreatePlacement(const std::string& name) override;
    void RequestContent(const std::shared_ptr<OfferwallPlacement>& placement) override;
    void ShowContent(const std::shared_ptr<OfferwallPlacement>& placement) override;

    void OnFrameStart() override;

private:
    using PlacementEvent = Event<OfferwallPlacement&> OfferwallPlacement::*;
    using NetworkEvent = Event<OfferwallPlacement&> IOfferwallNetwork::*;

    void Record(std::string name, std::vector<std::string> args = {});
    void Fire(OfferwallPlacement& placement, PlacementEvent own, NetworkEvent shared);
    void Dismiss(const std::shared_ptr<OfferwallPlacement>& placement);

    World& _world;
    OfferwallScript _script;
    std::vector<OfferwallCall> _calls;
    SdkEventQueue _events;
    bool _connected = false;
    std::shared_ptr<OfferwallPlacement> _onScreen;  // content shown and not yet dismissed
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::OfferwallConnectResult, Succeeds, Warns, Fails);
