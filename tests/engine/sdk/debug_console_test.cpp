/*
 * Checks the console that sits in the log's chain of sinks, keeping recent lines and handing each
 * one to the sink before it. The tests cover its line limit, removal in and out of order, and a
 * templated console that outlives a scene load.
 */
#include "engine/sdk/debug_console.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "tests/support/world_fixture.h"

#include <optional>
#include <string>

namespace {

using engine::DebugConsole;
using engine::Log;

class DebugConsoleTest : public testing_support::WorldFixture {};

TEST_F(DebugConsoleTest, KeepsTheLastLinesAndPassesEveryLineOn) {
    auto* console = Spawn<DebugConsole>("Console");
    console->capacity = 2;
    Log::Info("one");
    Log::Warning("two");
    Log::Error("three");

    // With room for two lines the third pushes out "one"; the sink underneath still gets all
    // three.
    EXPECT_EQ(console->Text(), "[Warning] two\n[Error] three\n");
    EXPECT_EQ(log().Messages(), (std::vector<std::string>{"one", "two", "three"}));
}

TEST_F(DebugConsoleTest, GoneConsoleHandsTheLogBackEvenUnderALaterSink) {
    auto* first = Spawn<DebugConsole>("First");
    // Held in an optional so the test can end the capture by hand, between the consoles. The chain
    // now runs second console, later capture, first console, fixture log.
    std::optional<testing_support::LogCapture> later{std::in_place};
    auto* second = Spawn<DebugConsole>("Second");
    engine::DestroyImmediate(first->gameObject());  // under the later capture: stays in the chain
    Log::Info("after the first");
    EXPECT_EQ(second->Text(), "[Info] after the first\n");
    EXPECT_TRUE(later->Contains("after the first"));

    engine::DestroyImmediate(second->gameObject());
    later.reset();  // hands back to the first console's sink, which only passes lines on now
    Log::Info("after both");
    EXPECT_TRUE(log().Contains("after both"));
    EXPECT_FALSE(log().Contains("after the first"));  // the later capture took it
}

TEST_F(DebugConsoleTest, TemplateMakesAConsoleThatSurvivesSceneLoads) {
    DebugConsole::RegisterTemplate();
    world().Scenes().RegisterScene("Level", [](engine::Scene&) {});
    const engine::Template* made = engine::Resources::LoadTemplate(DebugConsole::kTemplatePath);
    ASSERT_NE(made, nullptr);
    auto* console = engine::Instantiate(*made)->GetComponent<DebugConsole>();
    ASSERT_NE(console, nullptr);
    world().Scenes().LoadSceneAsync("Level");
    // The load is asynchronous, so frames must pass before the old scene is gone.
    Step(2);
    Log::Info("still here");
    // Exactly one: the console was neither destroyed with its scene nor made twice.
    ASSERT_EQ(world().FindObjectsOfType<DebugConsole>().size(), 1u);
    EXPECT_EQ(console->Lines().back().message, "still here");
}

}  // namespace
