#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testing_support {

// A fresh World on the virtual clock with the log captured. Frames are 1/60 s unless a test says
// otherwise; StepSeconds runs whole frames until the given time has passed.
class WorldFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    WorldFixture();
    ~WorldFixture() override;
    // The world is torn down here, while the derived fixture's members still live: objects'
    // OnDisable and OnDestroy may still write into them. Derived fixtures use BeforeWorldTeardown.
    void TearDown() final;
    virtual void BeforeWorldTeardown() {}

    engine::World& world() { return *_world; }
    LogCapture& log() { return _log; }

    void Step(int frames = 1, float dt = kFrame);
    // Steps frames of `dt` until at least `seconds` of frame time have passed.
    void StepSeconds(float seconds, float dt = kFrame);
    // Steps until `done` holds or `maxFrames` frames have run; returns whether it held.
    template <class F>
    bool StepUntil(F&& done, int maxFrames = 10000, float dt = kFrame) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            _world->Step(dt);
        }
        return done();
    }

    // A new active root object with a component of type T.
    template <class T, class... Args>
    T* Spawn(std::string name = "Object", Args&&... args) {
        auto* object = engine::GameObject::Create(std::move(name));
        return object->AddComponent<T>(std::forward<Args>(args)...);
    }

private:
    LogCapture _log;  // before the world, so the world's teardown lines are captured too
    std::unique_ptr<engine::World> _world;
};

}  // namespace testing_support
