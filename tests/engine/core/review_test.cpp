/*
 * Checks cases where game code acts at an awkward moment: a hook moves or destroys objects, a
 * callback throws, a builder or a reset registers more of its own kind, or a routine outlives what
 * it waits for. Recorder and the fixture's call list show which hooks ran, Refs show which objects
 * survived, and the captured log shows which exceptions were reported. Most tests set up the
 * situation, call Step to let the frame reach it, and then compare.
 */
#include "engine/content/resources.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "tests/support/world_fixture.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing_support::WorldFixture;

// Records its hooks as "<object>.<hook>".
class Recorder : public engine::Behaviour {
public:
    // While this is null the hooks go unrecorded, so a test that needs Awake must set it before
    // the object wakes.
    std::vector<std::string>* calls = nullptr;
    bool destroyInAwake = false;

protected:
    void Awake() override {
        Record("Awake");
        // Destroy only queues the object, so Awake returns normally and the removal comes later.
        if (destroyInAwake) engine::Destroy(gameObject());
    }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(const char* hook) {
        if (calls != nullptr) calls->push_back(Name() + "." + hook);
    }
};

// Has no behaviour of its own; it is there to own the routines the tests start.
class Host : public engine::Behaviour {};

class ReviewTest : public WorldFixture {
protected:
    engine::SceneManager& scenes() { return world().Scenes(); }
    int CountOf(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    std::vector<std::string> calls;
};

// ---------------------------------------------------------------- destroy

class ReleasesChildOnDestroy : public engine::Behaviour {
public:
    // Held as a Ref because the child may be destroyed before this object's OnDestroy runs.
    engine::Ref<engine::GameObject> child;

protected:
    // A pool handing its items back before it goes.
    void OnDestroy() override {
        if (child) child->transform()->SetParent(nullptr);
    }
};

TEST_F(ReviewTest, ChildMovedOutInItsParentsOnDestroyIsEitherDestroyedOrUntouched) {
    auto* parent = engine::GameObject::Create("Parent");
    auto* releaser = parent->AddComponent<ReleasesChildOnDestroy>();
    auto* child = engine::GameObject::Create("Child", parent->transform());
    child->AddComponent<Recorder>()->calls = &calls;
    releaser->child = child;
    // Whether this Ref still holds decides the expected count: no OnDestroy for a child that lives
    // on, one for a child that is gone.
    engine::Ref<engine::GameObject> childRef(child);
    Step();
    engine::Destroy(parent);
    Step();
    // OnDestroy is the last word for an object: it must not go on living after it.
    EXPECT_EQ(CountOf("Child.OnDestroy"), childRef ? 0 : 1);
}

TEST_F(ReviewTest, ObjectQueuedForDestroyWorksNormallyUntilTheEndOfTheFrame) {
    auto* recorder = Spawn<Recorder>("Doomed");
    recorder->calls = &calls;
    auto* object = recorder->gameObject();
    auto* holder = engine::GameObject::Create("Holder");
    Step();
    calls.clear();
    // From here on the object is queued, yet moving it and switching it off and on must act as on
    // any other object.
    engine::Destroy(object);
    object->transform()->SetParent(holder->transform());
    EXPECT_TRUE(object->ActiveInHierarchy());
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(object->ActiveInHierarchy());
    EXPECT_EQ(calls, (std::vector<std::string>{"Doomed.OnDisable", "Doomed.OnEnable"}));
}

// ---------------------------------------------------------------- scenes

TEST_F(ReviewTest, DestroyDuringASceneLoadIsDoneBeforeTheNextFrameRuns) {
    // Objects made by a scene builder wake after it returns. That is why the two fields set after
    // AddComponent still take effect in Awake.
    scenes().RegisterScene("Level", [this](engine::Scene&) {
        auto* duplicate = engine::GameObject::Create("Duplicate")->AddComponent<Recorder>();
        duplicate->calls = &calls;
        duplicate->destroyInAwake = true;  // a duplicate singleton
    });
    scenes().LoadSceneAsync("Level");
    Step();  // the load completes at the end of this frame
    Step();
    // The object queued in Awake has to be gone before the second frame, or it would get Start and
    // Update there.
    EXPECT_EQ(CountOf("Duplicate.Start"), 0);
    EXPECT_EQ(CountOf("Duplicate.Update"), 0);
    EXPECT_EQ(CountOf("Duplicate.OnDestroy"), 1);
}

TEST_F(ReviewTest, ObjectMadeBySceneUnloadedHandlerIsNotFreedAsleep) {
    scenes().RegisterScene("Level", [](engine::Scene&) {});
    engine::Ref<Recorder> spawned;
    // Loading "Level" replaces the start-up scene, so this handler runs in the middle of the
    // switch and creates an object at that point.
    scenes().SceneUnloaded.Add([&](engine::Scene*) {
        auto* recorder = engine::GameObject::Create("Spawned")->AddComponent<Recorder>();
        recorder->calls = &calls;
        spawned = recorder;
    });
    scenes().LoadSceneAsync("Level");
    Step();
    // A freed object would make the Ref read null, and the lines below depend on it.
    ASSERT_TRUE(spawned);
    EXPECT_TRUE(spawned->gameObject()->ActiveInHierarchy());
    Step();
    EXPECT_EQ(CountOf("Spawned.Start"), 1);
}

TEST_F(ReviewTest, ThrowingLoadCallbackDoesNotEscapeTheFrameOrLoseOtherRequests) {
    scenes().RegisterScene("A", [](engine::Scene&) {});
    scenes().RegisterScene("B", [](engine::Scene&) {});
    auto first = scenes().LoadSceneAsync("A");
    // This throws while the first load is being completed, with the second request still waiting
    // in the same frame.
    first->Done().OnCompleted([] { throw std::runtime_error("callback"); });
    // An additive load keeps the scene "A" in place.
    auto second = scenes().LoadSceneAsync("B", engine::LoadSceneMode::Additive);
    EXPECT_NO_THROW(Step());
    EXPECT_TRUE(second->IsDone());
    EXPECT_NE(scenes().GetSceneByName("B"), nullptr);
}

TEST_F(ReviewTest, SceneBuilderMayRegisterFurtherScenes) {
    int built = 0;
    int* counter = &built;
    // Eight registrations from inside a running builder can make the registry grow. If that moved
    // or freed the builder, the captured counter would be read from dead storage afterwards.
    scenes().RegisterScene("Boot", [this, counter](engine::Scene&) {
        for (int i = 0; i < 8; ++i) scenes().RegisterScene("Extra" + std::to_string(i), [](engine::Scene&) {});
        ++*counter;  // the builder's own captures, after the registry grew
    });
    scenes().LoadSceneAsync("Boot");
    Step();
    EXPECT_EQ(built, 1);
}

// ---------------------------------------------------------------- tasks and routines

engine::Task<void> AwaitAndMark(engine::Task<int> task, bool* resumed) {
    co_await task;
    *resumed = true;
}

TEST_F(ReviewTest, ThrowingCompletionCallbackDoesNotDropTheOtherAwaiters) {
    engine::TaskCompletionSource<int> source;
    auto task = source.GetTask();
    // Registered ahead of the awaiter, so the throw comes before the coroutine has been resumed.
    task.OnCompleted([] { throw std::runtime_error("callback"); });
    bool resumed = false;
    auto awaiting = AwaitAndMark(task, &resumed);
    EXPECT_NO_THROW(source.TrySetResult(1));
    // No Step is needed: the awaiter is resumed inside TrySetResult.
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(awaiting.IsCompleted());
    EXPECT_EQ(log().Count("Exception: callback"), 1);
}

engine::Task<void> WaitsOnAThrowingCondition() {
    // The condition's exception has to come out of this co_await, which then faults the task.
    co_await engine::Until([]() -> bool { throw std::runtime_error("condition"); });
}

TEST_F(ReviewTest, ThrowingConditionInATaskFaultsItOnce) {
    auto task = WaitsOnAThrowingCondition();
    task.Forget();
    // Three frames would log the exception again if the condition were still being polled after
    // the first throw.
    Step(3);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_EQ(log().Count("Exception: condition"), 1);
}

class CompletesOnDisable : public engine::Behaviour {
public:
    engine::TaskCompletionSource<void> closed;

protected:
    // Completes the task from inside the deactivation, which is the moment at which the waiting
    // routine must not be resumed.
    void OnDisable() override { closed.TrySetResult(); }
};

engine::Routine AwaitClosed(engine::Task<void> closed, engine::GameObject* object, std::vector<bool>* resumed) {
    co_await closed;
    // Reached only if the routine resumes, so an empty list shows that it did not.
    resumed->push_back(object->ActiveInHierarchy());
}

TEST_F(ReviewTest, RoutineDoesNotResumeOnceItsObjectIsDeactivated) {
    auto* object = engine::GameObject::Create("Popup");
    // Added before the host, so the awaited task can complete before the deactivation has reached
    // the host.
    auto* popup = object->AddComponent<CompletesOnDisable>();
    auto* host = object->AddComponent<Host>();
    std::vector<bool> resumed;
    auto handle = host->StartRoutine(AwaitClosed(popup->closed.GetTask(), object, &resumed));
    object->SetActive(false);
    EXPECT_TRUE(resumed.empty());
    EXPECT_FALSE(handle.IsRunning());
}

engine::Routine DestroysItsOwnerThenThrows(engine::GameObject* owner) {
    // Suspends first, so that the owner is destroyed from within a frame and not inside
    // StartRoutine.
    co_await engine::NextFrame{};
    // Destroys the behaviour that owns this routine while the routine is running; its frame must
    // last until the throw below has been handled.
    engine::DestroyImmediate(owner);
    throw std::runtime_error("after owner");
}

TEST_F(ReviewTest, RoutineExceptionAfterItsOwnerIsGoneIsLoggedWithoutContext) {
    auto* host = Spawn<Host>("Host");
    // By the time the exception is logged the host no longer exists, so the entry must not try to
    // name it.
    host->StartRoutine(DestroysItsOwnerThenThrows(host->gameObject()));
    Step();
    ASSERT_EQ(log().Count("Exception: after owner"), 1);
    EXPECT_EQ(log().Entries().back().context, "");
}

engine::Routine AwaitsOnly(engine::Task<void> task) { co_await task; }

TEST_F(ReviewTest, RoutineAwaitingATaskNobodyCanCompleteEnds) {
    auto* host = Spawn<Host>("Host");
    // Declared outside the block so that it can be asked after the source is gone.
    engine::RoutineHandle handle;
    {
        engine::TaskCompletionSource<void> source;
        handle = host->StartRoutine(AwaitsOnly(source.GetTask()));
    }  // the source is gone unfinished
    Step();
    // With no source left to complete the task, the routine must end and not wait forever.
    EXPECT_FALSE(handle.IsRunning());
}

// ---------------------------------------------------------------- templates, clock, static state

TEST_F(ReviewTest, TemplateBuilderGetsAnObjectForParamsFromEveryOverload) {
    std::vector<float> speeds;
    // In nlohmann::json, value() throws unless it is called on an object. An overload without
    // parameters must therefore pass an empty object, not null, for the default 2.0 to be used.
    engine::Resources::RegisterTemplate("Units/Runner", [&speeds](engine::GameObject&, const nlohmann::json& params) {
        speeds.push_back(params.value("speed", 2.0f));
    });
    const engine::Template* runner = engine::Resources::LoadTemplate("Units/Runner");
    ASSERT_NE(runner, nullptr);
    engine::Instantiate(*runner);
    engine::Instantiate(*runner, engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(speeds, (std::vector<float>{2.0f, 2.0f}));
    // An empty log shows that neither call reported an error.
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(ReviewTest, InfiniteTimeScaleIsRefused) {
    // Accepted, it never lets the next frame end: the fixed-step accumulator stays infinite.
    engine::Time::SetTimeScale(std::numeric_limits<float>::infinity());
    // The refused value leaves the scale at 1 and is not clamped to some large number.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST(ReviewStaticState, ResetMayRegisterFurtherResets) {
    // Static, as is the flag below, so the captured pointer stays valid if the reset runs again
    // after this test has ended.
    static int runs = 0;
    static bool grown = false;
    int* counter = &runs;
    const engine::StaticReset reset([counter] {
        if (!grown) {
            grown = true;  // statics touched for the first time register their own resets
            // Adds 64 resets while ResetAll is running one, enough to make a growing list move its
            // entries. The flag limits this to the first run.
            for (int i = 0; i < 64; ++i) const engine::StaticReset added([] {});
        }
        // Reads the lambda's own capture after the list has grown, which fails if the running
        // reset was moved away.
        ++*counter;
    });
    engine::StaticState::ResetAll();
    EXPECT_GE(runs, 1);
}

}  // namespace
