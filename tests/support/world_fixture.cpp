#include "tests/support/world_fixture.h"

#include "engine/platform/request_clock.h"

namespace testing_support {

// Requests time out on the virtual clock here, so time-outs are exact and need no waiting.
WorldFixture::WorldFixture() : _world(std::make_unique<engine::World>()) {
    engine::RequestClock::SetSource([world = _world.get()] { return world->GetClock().realTime; });
}

WorldFixture::~WorldFixture() { _world.reset(); }

void WorldFixture::TearDown() {
    BeforeWorldTeardown();
    _world.reset();
}

void WorldFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) _world->Step(dt);
}

void WorldFixture::StepSeconds(float seconds, float dt) {
    // Count frames up front so rounding of the sum never adds or drops a frame.
    int frames = static_cast<int>(seconds / dt + 0.5f);
    if (static_cast<float>(frames) * dt < seconds - 1e-6f) ++frames;
    Step(frames, dt);
}

}  // namespace testing_support
