#pragma once

#include "engine/core/event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// One named place in the app where the offerwall network shows content. The network makes it
// (IOfferwallNetwork::CreatePlacement) and keeps it while it has events of it to raise. Each of its
// events runs its handlers before the network-wide event of the same kind.
class OfferwallPlacement final {
public:
    explicit OfferwallPlacement(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    // Whether the last request found content that has not been shown since. Set by the network.
    bool IsContentAvailable() const { return _contentAvailable; }
    void SetContentAvailable(bool available) { _contentAvailable = available; }

    Event<OfferwallPlacement&> RequestSucceeded;
    Event<OfferwallPlacement&> RequestFailed;
    Event<OfferwallPlacement&> ContentReady;
    Event<OfferwallPlacement&> ContentShown;
    Event<OfferwallPlacement&> ContentDismissed;  // the viewer closed the content

private:
    std::string _name;
    bool _contentAvailable = false;
};

struct OfferwallConnectOptions {
    std::string userId;
};

// The offerwall network's SDK as the app calls it. Its events are raised on the main thread at the
// start of a frame (with the platform pumps), never inside the call that caused them; handlers may
// call the network again.
class IOfferwallNetwork {
public:
    virtual ~IOfferwallNetwork() = default;

    // The current world's network (the simulation, SimulatedOfferwallNetwork, in this build).
    static IOfferwallNetwork& Current();

    virtual void Connect(const std::string& key, const OfferwallConnectOptions& options) = 0;
    // True from the connect success (or warning) event on.
    virtual bool IsConnected() = 0;
    virtual void SetUserSegment(int32_t segment) = 0;
    virtual std::shared_ptr<OfferwallPlacement> CreatePlacement(const std::string& name) = 0;
    // Ends with the placement's request success or failure; on success with content, content ready
    // follows.
    virtual void RequestContent(const std::shared_ptr<OfferwallPlacement>& placement) = 0;
    // Shows the content a request found; content show follows, and content dismiss once the viewer
    // closes it.
    virtual void ShowContent(const std::shared_ptr<OfferwallPlacement>& placement) = 0;

    Event<> ConnectSucceeded;
    Event<std::string> ConnectWarning;  // connected; the message says what is amiss
    Event<std::string> ConnectFailed;   // the failure's message
    Event<OfferwallPlacement&> RequestSucceeded;
    Event<OfferwallPlacement&> RequestFailed;
    Event<OfferwallPlacement&> ContentReady;
    Event<OfferwallPlacement&> ContentShown;
    Event<OfferwallPlacement&> ContentDismissed;
};

}  // namespace engine
