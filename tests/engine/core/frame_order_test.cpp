/*
 * Checks the order of the hooks over a behaviour's life, from spawning through one full frame to
 * its destruction. Recorder writes each hook into a shared list, and the test clears that list
 * between phases so that each expectation covers one phase.
 */
#include "tests/support/world_fixture.h"

#include <string>
#include <vector>

namespace {

using testing_support::WorldFixture;

std::vector<std::string> g_calls;

class Recorder : public engine::Behaviour {
public:
    std::string tag = "r";

protected:
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class FrameOrderTest : public WorldFixture {
protected:
    // The list is global and outlasts a test, so each one has to start by emptying it.
    FrameOrderTest() { g_calls.clear(); }
};

TEST_F(FrameOrderTest, FirstFrameRunsHooksInEngineOrder) {
    auto* recorder = Spawn<Recorder>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    g_calls.clear();

    Step(1, 0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    g_calls.clear();

    // Destroy only queues the object: no hook runs here, and the next frame still updates it
    // before OnDisable and OnDestroy.
    engine::Destroy(recorder->gameObject());
    EXPECT_TRUE(g_calls.empty());
    engine::Ref<Recorder> ref(recorder);
    Step(1, 0.02f);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
}

}  // namespace
