/*
 * Checks delayed calls made through static functions that run on a singleton created on demand.
 * Delays can be given in seconds, real seconds or frames, and pending calls can be stopped one at
 * a time or together.
 */
#include "framework/core/invoker.h"

#include "engine/core/scene_manager.h"
#include "tests/support/world_fixture.h"

namespace {

using Mosskit::Invoker;
using testing_support::WorldFixture;

class InvokerTest : public WorldFixture {};

TEST_F(InvokerTest, CallOutlivesTheSceneThatStartedIt) {
    auto& scenes = world().Scenes();
    scenes.RegisterScene("Menu", [](engine::Scene&) {});
    scenes.RegisterScene("Level", [](engine::Scene&) {});
    scenes.LoadSceneAsync("Menu");
    Step();

    int fired = 0;
    Invoker::InvokeDelay(1.0f, [&] { ++fired; });
    // The load happens while the call is pending, so the runner must survive the change of scene.
    scenes.LoadSceneAsync("Level");
    Step();
    StepSeconds(1.0f);
    EXPECT_EQ(fired, 1);
}

TEST_F(InvokerTest, FrameDelaysRunOnTheRunner) {
    int fired = 0;
    // A delay of zero frames runs the callback before the function returns; no step is needed.
    Invoker::InvokeDelayFrame(0, [&] { ++fired; });
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(Invoker::IsSingletonAlive());
    Invoker::InvokeDelayRealtime(0.5f, [&] { ++fired; });
    StepSeconds(0.5f);
    EXPECT_EQ(fired, 2);
}

TEST_F(InvokerTest, StopsActOnlyOnAnExistingRunner) {
    // An empty handle is accepted, and neither stop may create a runner merely to stop nothing.
    Invoker::StopInvoke({});
    Invoker::StopAllInvoke();
    EXPECT_FALSE(Invoker::IsSingletonAlive());
    EXPECT_EQ(world().FindObjectOfType<Invoker>(), nullptr);

    int first = 0, second = 0, third = 0;
    auto handle = Invoker::InvokeDelay(0.5f, [&] { ++first; });
    Invoker::InvokeDelay(0.5f, [&] { ++second; });
    // Stopping by handle affects just that call; the other one with the same delay still fires.
    Invoker::StopInvoke(handle);
    StepSeconds(0.5f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    Invoker::InvokeDelayFrame(1, [&] { ++third; });
    Invoker::InvokeDelayFrame(2, [&] { ++third; });
    Invoker::StopAllInvoke();
    Step(3);
    EXPECT_EQ(third, 0);
}

}  // namespace
