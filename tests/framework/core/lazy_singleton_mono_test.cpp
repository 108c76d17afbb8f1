/*
 * Checks singletons that come into being on first access. Reading the instance looks for one
 * already in the world and otherwise creates a game object named after the type in brackets. The
 * plain Counter belongs to the active scene and goes with it, while Invoker is moved to the kept
 * scene and survives loads. Asking whether a singleton is alive does not create it.
 */
#include "framework/core/lazy_singleton_mono.h"

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "framework/core/invoker.h"
#include "tests/support/world_fixture.h"

namespace lazy_probe {

// Counts the wakes that accepted themselves, so the re-entrant path is visible.
class Counter : public Mosskit::LazySingletonMono<Counter> {
public:
    int acceptedWakes = 0;

protected:
    // The base Awake has to run first, as it settles which object is the instance. When I() itself
    // is creating the object, the call below re-enters it before the outer one has returned; it
    // must give back this object and not build another.
    void Awake() override {
        LazySingletonMono::Awake();
        if (I() == this) ++acceptedWakes;
    }
};

}  // namespace lazy_probe

namespace {

using lazy_probe::Counter;
using Mosskit::Invoker;
using testing_support::WorldFixture;

class LazySingletonMonoTest : public WorldFixture {
protected:
    LazySingletonMonoTest() {
        world().Scenes().RegisterScene("Menu", [](engine::Scene&) {});
        world().Scenes().RegisterScene("Level", [](engine::Scene&) {});
    }
    // The load is only requested here; the step that follows lets it take effect.
    void LoadSingle(const char* name) {
        world().Scenes().LoadSceneAsync(name, engine::LoadSceneMode::Single);
        Step();
    }
};

TEST_F(LazySingletonMonoTest, FirstReadCreatesOneNamedObjectInTheActiveScene) {
    EXPECT_FALSE(Counter::IsSingletonAlive());  // never creates
    EXPECT_EQ(world().FindObjectOfType<Counter>(), nullptr);

    Counter* counter = Counter::I();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->gameObject()->Name(), "[Counter]");
    EXPECT_EQ(counter->gameObject()->scene(), world().Scenes().GetActiveScene());
    EXPECT_EQ(counter->acceptedWakes, 1);
    EXPECT_EQ(Counter::I(), counter);
    EXPECT_EQ(world().FindObjectsOfType<Counter>().size(), 1u);
    EXPECT_TRUE(log().Entries().empty());

    // Not persistent: a single load takes it away, and the next read makes a new one.
    engine::Ref<Counter> first(counter);
    LoadSingle("Menu");
    EXPECT_FALSE(first);
    EXPECT_FALSE(Counter::IsSingletonAlive());
    Counter* again = Counter::I();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject()->scene()->Name(), "Menu");
}

// The placed object keeps its own name and is adopted, so the count stays at one.
TEST_F(LazySingletonMonoTest, FirstReadFindsAPlacedInstance) {
    auto* placed = Spawn<Counter>("Placed");
    EXPECT_EQ(Counter::I(), placed);
    EXPECT_EQ(world().FindObjectsOfType<Counter>().size(), 1u);
}

TEST_F(LazySingletonMonoTest, InvokerIsCreatedOnceAndSurvivesSceneLoads) {
    LoadSingle("Menu");
    Invoker* invoker = Invoker::I();
    ASSERT_NE(invoker, nullptr);
    EXPECT_EQ(invoker->gameObject()->Name(), "[Invoker]");
    EXPECT_EQ(invoker->gameObject()->scene(), world().Scenes().KeptScene());
    EXPECT_EQ(Invoker::I(), invoker);

    LoadSingle("Level");
    EXPECT_TRUE(Invoker::IsSingletonAlive());
    EXPECT_EQ(Invoker::I(), invoker);
    EXPECT_EQ(world().FindObjectsOfType<Invoker>().size(), 1u);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(LazySingletonMonoTest, SecondInvokerIsLoggedDestroyedAndNotKept) {
    LoadSingle("Menu");
    Invoker* invoker = Invoker::I();
    auto* extra = Spawn<Invoker>("Extra");
    // Taken while the extra object still exists, so its destruction can be observed after the
    // step.
    engine::Ref<engine::GameObject> extraObject(extra->gameObject());

    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              std::vector<std::string>{"An instance of Invoker already existed! Destroy this!"});
    // The rejected object stays in its own scene and is not moved to the kept one. It is still
    // present at this point and disappears during the next step.
    EXPECT_EQ(extra->gameObject()->scene()->Name(), "Menu");
    EXPECT_EQ(Invoker::I(), invoker);

    Step();
    EXPECT_FALSE(extraObject);
    EXPECT_EQ(Invoker::I(), invoker);
}

}  // namespace
