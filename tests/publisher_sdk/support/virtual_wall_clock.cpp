/*
 * Adds the world's real time to a whole-second origin and publishes the sum twice, to the engine's
 * fake UtcNow and to a shared atomic that server threads read.
 */
#include "tests/publisher_sdk/support/virtual_wall_clock.h"

#include "engine/core/world.h"
#include "engine/platform/date_time.h"
#include "engine/platform/time_span.h"

#include <chrono>
#include <cmath>

namespace sdk_testing {

VirtualWallClock::VirtualWallClock(engine::World& world)
    : _world(world),
      _origin(std::floor(std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count())) {
    Publish();
}

void VirtualWallClock::OnFrameStart() { Publish(); }

testing_support::HttpClock VirtualWallClock::ServerClock() const {
    // The lambda copies the shared pointer rather than this, so it keeps the atomic alive by
    // itself.
    return [now = _now] { return now->load(); };
}

void VirtualWallClock::Publish() {
    const double now = _origin + _world.GetClock().realTime;
    _now->store(now);
    const auto ticks = static_cast<int64_t>(std::llround(now * static_cast<double>(engine::TimeSpan::kTicksPerSecond)));
    engine::SystemClock::SetFakeNow(
        engine::DateTime(engine::DateTime::kUnixEpochTicks + ticks, engine::DateTimeKind::Utc));
}

}  // namespace sdk_testing
