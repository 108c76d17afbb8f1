/*
 * Checks loading, unloading and replacing scenes, together with the resources and templates that
 * fill them. The fixture registers three scenes whose builders each create one root with a Marker,
 * and the Marker counters tell how many roots have started or been destroyed. A load is only
 * requested by LoadSceneAsync and takes effect during the next Step, so most tests request, step
 * and then look. The later tests let builders, hooks and callbacks interfere while a scene is
 * being switched or woken.
 */
#include "engine/core/scene_manager.h"

#include "engine/content/resources.h"
#include "engine/core/scene.h"
#include "tests/support/world_fixture.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing_support::WorldFixture;

class Marker : public engine::Behaviour {
public:
    // Static, so the counts can be read after the markers are gone; the fixture resets them for
    // each test.
    static inline int destroyed = 0;
    static inline int started = 0;

protected:
    void Start() override { ++started; }
    void OnDestroy() override { ++destroyed; }
};

class SceneManagerTest : public WorldFixture {
protected:
    SceneManagerTest() {
        Marker::destroyed = 0;
        Marker::started = 0;
        // Returns a builder that keeps the name as a pointer, which is valid because the names
        // passed in are string literals.
        auto build = [](const char* name) {
            return [name](engine::Scene&) { engine::GameObject::Create(name)->AddComponent<Marker>(); };
        };
        // The order of registration gives the build indices: Main is 0, Level1 is 1 and Level2 is
        // 2.
        scenes().RegisterScene("Main", build("MainRoot"));
        scenes().RegisterScene("Level1", build("Level1Root"));
        scenes().RegisterScene("Level2", build("Level2Root"));
    }
    engine::SceneManager& scenes() { return world().Scenes(); }
    int CountOf(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    std::vector<std::string> calls;  // outlives the world, whose teardown still records
};

TEST_F(SceneManagerTest, LoadCompletesAtTheEndOfTheFrameAndWakesTheSceneTogether) {
    auto operation = scenes().LoadSceneAsync("Main");
    ASSERT_NE(operation, nullptr);
    EXPECT_FALSE(operation->IsDone());
    // Until the frame runs the request has created nothing, so the scene can't be found by name.
    EXPECT_EQ(scenes().GetSceneByName("Main"), nullptr);
    Step();
    EXPECT_TRUE(operation->IsDone());
    engine::Scene* main = scenes().GetSceneByName("Main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->BuildIndex(), 0);
    EXPECT_EQ(scenes().GetActiveScene(), main);
    EXPECT_EQ(scenes().SceneCount(), 1);  // the start-up scene was replaced
    // The scene woke at the end of the frame, after that frame's Start calls, so Start comes one
    // Step later.
    EXPECT_EQ(Marker::started, 0);
    Step();
    EXPECT_EQ(Marker::started, 1);
}

TEST_F(SceneManagerTest, AdditiveLoadKeepsScenesAndUnloadDestroysOnlyItsObjects) {
    scenes().LoadSceneAsync("Main");
    Step();
    auto level = scenes().LoadSceneAsync(1, engine::LoadSceneMode::Additive);
    Step();
    EXPECT_EQ(scenes().SceneCount(), 2);
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(scenes().GetActiveScene()->Name(), "Main");
    ASSERT_TRUE(scenes().SetActiveScene(scenes().GetSceneByBuildIndex(1)));
    // A new object goes into the active scene, which is now Level1, so the unload below takes it
    // along.
    EXPECT_EQ(engine::GameObject::Create("Spawned")->scene()->Name(), "Level1");

    auto unload = scenes().UnloadSceneAsync("Level1");
    ASSERT_NE(unload, nullptr);
    Step();
    EXPECT_TRUE(unload->IsDone());
    // Level1Root holds the only Marker in that scene; "Spawned" has none, and Main's marker lives
    // on.
    EXPECT_EQ(Marker::destroyed, 1);
    EXPECT_EQ(scenes().SceneCount(), 1);
    // Unloading the active scene makes the remaining one active.
    EXPECT_EQ(scenes().GetActiveScene()->Name(), "Main");
    // Level1 is no longer loaded, so there is nothing to unload and no operation is returned.
    EXPECT_EQ(scenes().UnloadSceneAsync("Level1"), nullptr);
}

TEST_F(SceneManagerTest, KeptObjectsSurviveASingleLoad) {
    auto* kept = engine::GameObject::Create("Kept");
    engine::Ref<engine::GameObject> keptRef(kept);
    // Moves the object into a scene of its own that single loads leave alone.
    engine::DontDestroyOnLoad(kept);
    scenes().LoadSceneAsync("Level1");
    Step();
    scenes().LoadSceneAsync("Level2");
    Step();
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(kept->scene()->Name(), "DontDestroyOnLoad");
    // Loading Level2 destroyed Level1's marker. Level2's own marker is alive, and "Kept" never had
    // one.
    EXPECT_EQ(Marker::destroyed, 1);
}

TEST_F(SceneManagerTest, UnknownSceneIsAnErrorAndNoOperation) {
    EXPECT_EQ(scenes().LoadSceneAsync("Nowhere"), nullptr);
    // The fixture registers indices 0 to 2 only, so 7 names no scene.
    EXPECT_EQ(scenes().LoadSceneAsync(7), nullptr);
    EXPECT_EQ(log().Count("Scene 'Nowhere' couldn't be loaded because it has not been added to the build settings."),
              1);
}

// The flag is a reference held by the suspended coroutine, so the caller's variable must outlive
// the routine.
engine::Routine LoadAndWait(bool& loaded) {
    auto operation = engine::World::Current().Scenes().LoadSceneAsync("Level1", engine::LoadSceneMode::Additive);
    // The local operation lives in the coroutine's frame and so stays held during the wait.
    co_await operation->Done();
    loaded = true;
}

class Loader : public engine::Behaviour {};

TEST_F(SceneManagerTest, RoutineAwaitsALoad) {
    auto* loader = Spawn<Loader>("Loader");
    engine::DontDestroyOnLoad(loader->gameObject());
    bool loaded = false;
    loader->StartRoutine(LoadAndWait(loaded));
    EXPECT_FALSE(loaded);
    // One frame is enough: the load completes and the waiting routine resumes within the same
    // Step.
    Step();
    EXPECT_TRUE(loaded);
}

TEST_F(SceneManagerTest, InstantiateBuildsTheWholeCopyBeforeItWakes) {
    struct Part : engine::Behaviour {
        engine::GameObject* childSeenAtWake = nullptr;
        // Awake looks for a child, so it records null if the object wakes before its builder is
        // done.
        void Awake() override { childSeenAtWake = gameObject()->ChildCount() > 0 ? gameObject()->ChildAt(0) : nullptr; }
    };
    engine::Resources::RegisterTemplate("Props/Crate", [](engine::GameObject& root, const nlohmann::json&) {
        // The component is added before the lid exists. Waking it at once would find no child, so
        // the copy must wake only after the builder returns.
        root.AddComponent<Part>();
        engine::GameObject::Create("Lid", root.transform());
    });
    const engine::Template* crate = engine::Resources::LoadTemplate("Props/Crate");
    ASSERT_NE(crate, nullptr);
    auto* part = engine::Instantiate<Part>(*crate);
    ASSERT_NE(part, nullptr);
    // The copy is named after the last part of the path, so "Props/Crate" gives "Crate(Clone)".
    EXPECT_EQ(part->gameObject()->Name(), "Crate(Clone)");
    EXPECT_NE(part->childSeenAtWake, nullptr);
    EXPECT_EQ(engine::Resources::LoadTemplate("Props/None"), nullptr);
}

TEST_F(SceneManagerTest, TemplateBuilderGetsAnObjectForParamsFromEveryOverload) {
    std::vector<float> speeds;
    engine::Resources::RegisterTemplate("Units/Runner", [&speeds](engine::GameObject&, const nlohmann::json& params) {
        // Asking for a default this way needs a JSON object and throws on null, so both
        // Instantiate calls below must supply one even though they are given no parameters.
        speeds.push_back(params.value("speed", 2.0f));
    });
    const engine::Template* runner = engine::Resources::LoadTemplate("Units/Runner");
    ASSERT_NE(runner, nullptr);
    engine::Instantiate(*runner);
    engine::Instantiate(*runner, engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(speeds, (std::vector<float>{2.0f, 2.0f}));
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(SceneManagerTest, AsyncResourceLoadsCompleteOnALaterFrame) {
    engine::Resources::RegisterAsset<std::string>("Text/Hello", std::make_shared<std::string>("hello"));
    auto task = engine::Resources::LoadAsync<std::string>("Text/Hello");
    auto missing = engine::Resources::LoadAsync<std::string>("Text/Missing");
    // The path exists but holds a string, so asking for an int gives null and not the stored data
    // read as another type.
    auto wrongType = engine::Resources::Load<int>("Text/Hello");
    // Even an asset that is already registered is not delivered within the call.
    EXPECT_FALSE(task.IsCompleted());
    Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(*task.Result(), "hello");
    // A missing asset completes its task with null and does not fault it, so Result can be read.
    EXPECT_EQ(missing.Result(), nullptr);
    EXPECT_EQ(wrongType, nullptr);
}

}  // namespace

namespace {

class KeepsItself : public engine::Behaviour {
protected:
    // Takes the root out of the loading scene while that scene is still waking its roots.
    void Awake() override { engine::DontDestroyOnLoad(gameObject()); }
};

TEST_F(SceneManagerTest, RootMovedToTheKeptSceneWhileWakingDoesNotSkipTheNextRoot) {
    world().Scenes().RegisterScene("WithRunner", [](engine::Scene&) {
        // When Runner leaves the list of roots, "After" moves from index 1 to 0. A loop that
        // simply went on to index 1 would pass it by and leave it asleep.
        engine::GameObject::Create("Runner")->AddComponent<KeepsItself>();
        engine::GameObject::Create("After")->AddComponent<Marker>();
    });
    world().Scenes().LoadSceneAsync("WithRunner");
    Step();
    auto* after = world().FindObjectOfType<Marker>();
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->gameObject()->ActiveInHierarchy());
    EXPECT_EQ(world().FindObjectOfType<KeepsItself>()->gameObject()->scene()->Name(), "DontDestroyOnLoad");
}

}  // namespace

namespace {

class MarkerSeeker : public engine::Behaviour {
public:
    Marker* found = nullptr;

protected:
    // Searches while later roots of the same scene may not have woken yet.
    void Awake() override { found = engine::World::Current().FindObjectOfType<Marker>(); }
};

TEST_F(SceneManagerTest, AnAwakeWhileASceneWakesFindsTheRootsStillToWake) {
    // Runs the same search twice: an active root that is still to wake must be found, and an
    // inactive one must not.
    for (const bool laterRootActive : {true, false}) {
        SCOPED_TRACE(laterRootActive ? "active later root" : "inactive later root");
        const std::string name = laterRootActive ? "SeekFirst" : "SeekHidden";
        world().Scenes().RegisterScene(name, [laterRootActive](engine::Scene&) {
            // Created first so that it wakes before "Later", which is what makes its search early.
            engine::GameObject::Create("Seeker")->AddComponent<MarkerSeeker>();
            engine::GameObject* later = engine::GameObject::Create("Later");
            later->AddComponent<Marker>();
            later->SetActive(laterRootActive);
        });
        world().Scenes().LoadSceneAsync(name);
        Step();
        // The second load replaces the first scene, so this finds the seeker of the current round.
        auto* seeker = world().FindObjectOfType<MarkerSeeker>();
        ASSERT_NE(seeker, nullptr);
        EXPECT_EQ(seeker->found != nullptr, laterRootActive);
    }
}

}  // namespace

namespace {

// Records its hooks as "<object>.<hook>".
class Recorder : public engine::Behaviour {
public:
    std::vector<std::string>* calls = nullptr;
    bool destroyInAwake = false;

protected:
    void Awake() override {
        Record("Awake");
        // Only queues the removal; the load that woke this object has to carry it out before
        // another frame starts.
        if (destroyInAwake) engine::Destroy(gameObject());
    }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* hook) {
        if (calls != nullptr) calls->push_back(Name() + "." + hook);
    }
};

TEST_F(SceneManagerTest, DestroyDuringASceneLoadIsDoneBeforeTheNextFrameRuns) {
    scenes().RegisterScene("Level", [this](engine::Scene&) {
        auto* duplicate = engine::GameObject::Create("Duplicate")->AddComponent<Recorder>();
        // Set after AddComponent but still before Awake, because the scene wakes once its builder
        // has returned.
        duplicate->calls = &calls;
        duplicate->destroyInAwake = true;  // a duplicate singleton
    });
    scenes().LoadSceneAsync("Level");
    Step();  // the load completes at the end of this frame
    Step();
    // A zero here and for Update shows that the object never took part in the second frame.
    EXPECT_EQ(CountOf("Duplicate.Start"), 0);
    EXPECT_EQ(CountOf("Duplicate.Update"), 0);
    EXPECT_EQ(CountOf("Duplicate.OnDestroy"), 1);
}

TEST_F(SceneManagerTest, ObjectMadeBySceneUnloadedHandlerIsNotFreedAsleep) {
    scenes().RegisterScene("Level", [](engine::Scene&) {});
    engine::Ref<Recorder> spawned;
    // Called as the start-up scene goes away, so the object is created between two scenes and must
    // still end up awake in one that stays.
    scenes().SceneUnloaded.Add([&](engine::Scene*) {
        auto* recorder = engine::GameObject::Create("Spawned")->AddComponent<Recorder>();
        recorder->calls = &calls;
        spawned = recorder;
    });
    scenes().LoadSceneAsync("Level");
    Step();
    // Stops the test if the object was freed with the old scene, since the next line goes through
    // the Ref.
    ASSERT_TRUE(spawned);
    EXPECT_TRUE(spawned->gameObject()->ActiveInHierarchy());
    Step();
    // Exactly one Start shows that the object was woken and joined the normal frame.
    EXPECT_EQ(CountOf("Spawned.Start"), 1);
}

TEST_F(SceneManagerTest, ThrowingLoadCallbackDoesNotEscapeTheFrameOrLoseOtherRequests) {
    scenes().RegisterScene("A", [](engine::Scene&) {});
    scenes().RegisterScene("B", [](engine::Scene&) {});
    auto first = scenes().LoadSceneAsync("A");
    // The exception is thrown from the completion of "A", while "B" is still to be handled in the
    // same Step.
    first->Done().OnCompleted([] { throw std::runtime_error("callback"); });
    auto second = scenes().LoadSceneAsync("B", engine::LoadSceneMode::Additive);
    EXPECT_NO_THROW(Step());
    // The second request must complete in the same frame, although the first one's callback threw.
    EXPECT_TRUE(second->IsDone());
    EXPECT_NE(scenes().GetSceneByName("B"), nullptr);
}

TEST_F(SceneManagerTest, SceneBuilderMayRegisterFurtherScenes) {
    int built = 0;
    int* counter = &built;
    scenes().RegisterScene("Boot", [this, counter](engine::Scene&) {
        // Grows the registry from inside one of its own builders, which must stay alive and in
        // place until it returns.
        for (int i = 0; i < 8; ++i) scenes().RegisterScene("Extra" + std::to_string(i), [](engine::Scene&) {});
        ++*counter;  // the builder's own captures, after the registry grew
    });
    scenes().LoadSceneAsync("Boot");
    Step();
    // The count reaches 1 only if the builder could still use its captured pointer after the eight
    // registrations.
    EXPECT_EQ(built, 1);
}

}  // namespace
