/*
 * Checks when objects wake, run, stop and die, using behaviours that record their hooks. MakeProbe
 * connects a Probe to the fixture's call list, Step runs whole frames, and the expectations
 * compare the recorded order. Refs are used to see whether an object is still alive without
 * touching a freed one. Other behaviours throw, search the world or move children from inside a
 * hook, to show that the frame copes with it.
 */
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "tests/support/world_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using testing_support::WorldFixture;

class Probe : public engine::Behaviour {
public:
    // Stays null until MakeProbe sets it after AddComponent. On an active object Awake and
    // OnEnable have already run by then, so they go unrecorded.
    std::vector<std::string>* calls = nullptr;
    int updates = 0;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Record(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Record("Quit"); }

private:
    void Record(const char* what) {
        if (calls) calls->push_back(Name() + "." + what);
    }
};

class Thrower : public engine::Behaviour {
protected:
    void Update() override { throw std::runtime_error("boom"); }
};

class LifetimeTest : public WorldFixture {
protected:
    Probe* MakeProbe(const std::string& name, engine::Transform* parent = nullptr) {
        auto* object = engine::GameObject::Create(name, parent);
        auto* probe = object->AddComponent<Probe>();
        probe->calls = &calls;
        return probe;
    }
    std::vector<std::string> calls;
};

TEST_F(LifetimeTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNullAfter) {
    auto* probe = MakeProbe("A");
    engine::Ref<Probe> ref(probe);
    engine::Ref<engine::GameObject> objectRef(probe->gameObject());
    Step();
    engine::Destroy(probe->gameObject());
    engine::Destroy(probe->gameObject());  // twice is harmless
    EXPECT_TRUE(ref);
    // The one frame before Destroy gave one update, and the queued object can still be read.
    EXPECT_EQ(ref->updates, 1);
    Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(objectRef);
    EXPECT_EQ(objectRef, nullptr);
    // Two Destroy calls in the same frame still lead to a single OnDestroy.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "A.OnDestroy"), 1);
}

TEST_F(LifetimeTest, ObjectQueuedForDestroyWorksNormallyUntilTheEndOfTheFrame) {
    auto* probe = MakeProbe("Doomed");
    auto* object = probe->gameObject();
    auto* holder = engine::GameObject::Create("Holder");
    Step();
    calls.clear();
    engine::Destroy(object);
    // Moving a queued object under another parent must neither disable it nor wake it again; the
    // expected calls come from the SetActive pair alone.
    object->transform()->SetParent(holder->transform());
    EXPECT_TRUE(object->ActiveInHierarchy());
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(object->ActiveInHierarchy());
    EXPECT_EQ(calls, (std::vector<std::string>{"Doomed.OnDisable", "Doomed.OnEnable"}));
}

class ReleasesChildOnDestroy : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> child;

protected:
    // A pool handing its items back before it goes.
    void OnDestroy() override {
        // Detaches the child while its parent is being destroyed, when the child may already be
        // gone, hence the check on the Ref.
        if (child) child->transform()->SetParent(nullptr);
    }
};

TEST_F(LifetimeTest, ChildMovedOutInItsParentsOnDestroyIsEitherDestroyedOrUntouched) {
    auto* parent = engine::GameObject::Create("Parent");
    auto* releaser = parent->AddComponent<ReleasesChildOnDestroy>();
    auto* child = MakeProbe("Child", parent->transform())->gameObject();
    releaser->child = child;
    // The Ref decides which outcome is expected: a child that is gone must have had one OnDestroy,
    // and one still alive must have had none.
    engine::Ref<engine::GameObject> childRef(child);
    Step();
    engine::Destroy(parent);
    Step();
    // OnDestroy is the last word for an object: it must not go on living after it.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Child.OnDestroy"), childRef ? 0 : 1);
}

TEST_F(LifetimeTest, DeactivationDisablesTheWholeHierarchyAndReactivationDoesNotWakeAgain) {
    auto* parent = MakeProbe("P");
    MakeProbe("C", parent->transform());
    Step();
    calls.clear();
    parent->gameObject()->SetActive(false);
    // The parent's hook runs before the child's, both on the way down and on the way back up.
    EXPECT_EQ(calls, (std::vector<std::string>{"P.OnDisable", "C.OnDisable"}));
    calls.clear();
    parent->gameObject()->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"P.OnEnable", "C.OnEnable"}));
}

TEST_F(LifetimeTest, InactiveObjectWakesAtFirstActivationAndDisabledBehaviourStillWakes) {
    auto* object = engine::GameObject::Create("Late");
    // The object is made inactive before the component is added, so Awake is held back and the
    // call list can be set in time to record it.
    object->SetActive(false);
    auto* probe = object->AddComponent<Probe>();
    probe->calls = &calls;
    probe->SetEnabled(false);
    EXPECT_TRUE(calls.empty());
    object->SetActive(true);
    // Activation wakes a disabled behaviour but does not enable it, so OnEnable is absent.
    EXPECT_EQ(calls, (std::vector<std::string>{"Late.Awake"}));
    Step();
    EXPECT_EQ(probe->updates, 0);
    probe->SetEnabled(true);
    Step();
    // Start waits for the first frame in which the behaviour is enabled, not the first after
    // Awake.
    EXPECT_EQ(calls, (std::vector<std::string>{"Late.Awake", "Late.OnEnable", "Late.Start"}));
    EXPECT_EQ(probe->updates, 1);
}

TEST_F(LifetimeTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    auto* thrower = Spawn<Thrower>("Bad");
    auto* probe = MakeProbe("Good");
    Step(2);
    // Two frames give two updates here and two logged exceptions, so a throw neither ends the
    // frame nor stops the thrower from running in the next one.
    EXPECT_EQ(probe->updates, 2);
    ASSERT_EQ(log().Count("Exception: boom"), 2);
    EXPECT_EQ(log().Entries()[0].context, "Bad");
    (void)thrower;
}

TEST_F(LifetimeTest, ApplicationMessagesReachAwakeBehavioursOfActiveObjects) {
    MakeProbe("On");
    // Off has already woken, so only its object being inactive keeps the messages from it.
    auto* off = MakeProbe("Off");
    off->gameObject()->SetActive(false);
    calls.clear();
    world().SetApplicationFocus(false);
    world().SetApplicationPause(true);
    world().Quit();
    EXPECT_EQ(calls, (std::vector<std::string>{"On.Blur", "On.Pause", "On.Quit"}));
}

class Seeker : public engine::Behaviour {
public:
    Probe* foundWhileWaking = nullptr;
    Seeker* selfWhileWaking = nullptr;

protected:
    void Awake() override {
        // Both searches run while this component's own Awake is still on the stack, so it must be
        // findable before it has finished waking.
        foundWhileWaking = engine::World::Current().FindObjectOfType<Probe>();
        selfWhileWaking = engine::World::Current().FindObjectOfType<Seeker>();
    }
};

TEST_F(LifetimeTest, FindByTypeSeesActiveObjectsAcrossScenesAndTheComponentBeingWoken) {
    auto* other = world().Scenes().CreateScene("Other");
    // New objects go into the active scene, so this places the probe and the seeker in "Other".
    ASSERT_TRUE(world().Scenes().SetActiveScene(other));
    auto* probe = MakeProbe("InOther");
    auto* seeker = Spawn<Seeker>("Seeker");
    EXPECT_EQ(seeker->foundWhileWaking, probe);
    EXPECT_EQ(seeker->selfWhileWaking, seeker);
    probe->gameObject()->SetActive(false);
    EXPECT_EQ(world().FindObjectOfType<Probe>(), nullptr);
    // Passing true includes inactive objects in the search.
    EXPECT_EQ(world().FindObjectOfType<Probe>(true), probe);
}

}  // namespace
