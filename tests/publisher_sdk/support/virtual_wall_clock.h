#pragma once

#include "engine/core/world_system.h"
#include "tests/support/local_http_server.h"

#include <atomic>
#include <memory>

namespace engine {
class World;
}

namespace sdk_testing {

// Makes the wall clock follow the world's real-time clock, so that token expiry and the backend's
// arrival log run on the virtual clock: at each frame start the engine's UtcNow is set to the
// origin (the system time when the clock was made, in whole seconds) plus the world's real time,
// and the same Unix seconds are kept for a local backend server to read from its threads.
class VirtualWallClock final : public engine::WorldSystem {
public:
    explicit VirtualWallClock(engine::World& world);

    void OnFrameStart() override;

    // For BackendServer::SetClock. It stays valid after the world has gone.
    testing_support::HttpClock ServerClock() const;
    double UnixSeconds() const { return _now->load(); }
    // The Unix seconds the clock gives at a moment of the world's real-time clock.
    double UnixSecondsAt(double realTime) const { return _origin + realTime; }

private:
    void Publish();

    engine::World& _world;
    double _origin;
    std::shared_ptr<std::atomic<double>> _now = std::make_shared<std::atomic<double>>(0.0);
};

}  // namespace sdk_testing
