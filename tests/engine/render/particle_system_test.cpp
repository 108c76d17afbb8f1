/*
 * Steps a particle system through frames of fixed length and checks its clock, its playing, paused
 * and stopped states, and the callbacks its listeners get. A typical test spawns a system with a
 * recording listener on the same object, advances time or calls the system, then reads the clock
 * and the listener's counter or trace. Reaching the duration or calling Stop on a running system
 * notifies; deactivating the object doesn't.
 */
#include "engine/render/particle_system.h"

#include "engine/core/time.h"
#include "engine/render/particle_system_listener.h"
#include "tests/support/world_fixture.h"

#include <string>
#include <vector>

namespace {

using engine::ParticleSystem;
using testing_support::WorldFixture;

// Writes every notification it hears into a trace.
class Listener : public engine::Behaviour, public engine::IParticleSystemListener {
public:
    std::vector<std::string> trace;
    int stops = 0;

    void OnParticleSystemStopped() override {
        ++stops;
        trace.push_back("stopped");
    }
    void OnParticleCollision(engine::GameObject& other) override { trace.push_back("collision " + other.Name()); }
    void OnParticleTrigger() override { trace.push_back("trigger"); }
    void OnParticleUpdateJobScheduled() override { trace.push_back("job"); }
};

class ParticleSystemTest : public WorldFixture {
protected:
    // Quarter-second frames keep the playback clock exact.
    static constexpr float kQuarter = 0.25f;

    // The system is already playing on return, with no Play call, so duration and loop are set
    // here before any frame is stepped. Each call points listener at the newest object, and the
    // earlier listener is no longer reachable through it.
    ParticleSystem* SpawnSystem(float duration, bool loop) {
        auto* system = Spawn<ParticleSystem>("Effect");
        system->duration = duration;
        system->loop = loop;
        listener = system->gameObject()->AddComponent<Listener>();
        return system;
    }

    Listener* listener = nullptr;
};

TEST_F(ParticleSystemTest, NonLoopingSystemStopsAfterItsDurationAndNotifiesOnce) {
    ParticleSystem* system = SpawnSystem(1.0f, false);
    ASSERT_TRUE(system->IsPlaying());

    Step(3, kQuarter);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->Time(), 0.75f);
    EXPECT_EQ(listener->stops, 0);

    // The fourth quarter reaches 1.0 exactly: the system stops, its clock goes back to 0 and one
    // notification is sent. The eight frames after it must add none.
    Step(1, kQuarter);
    EXPECT_TRUE(system->IsStopped());
    EXPECT_EQ(system->Time(), 0.0f);
    EXPECT_EQ(listener->stops, 1);

    Step(8, kQuarter);
    EXPECT_EQ(listener->stops, 1);
}

TEST_F(ParticleSystemTest, LoopingSystemNeverStopsByItself) {
    ParticleSystem* system = SpawnSystem(1.0f, true);

    Step(10, kQuarter);

    EXPECT_TRUE(system->IsPlaying());
    // Ten quarters make 2.5 seconds; two whole loops are taken off and 0.5 remains.
    EXPECT_EQ(system->Time(), 0.5f);
    EXPECT_EQ(listener->stops, 0);
}

TEST_F(ParticleSystemTest, StopNotifiesOnlyWhenTheSystemWasRunning) {
    struct Case {
        const char* why;
        void (*prepare)(ParticleSystem&);
        int newStops;
    };
    const Case cases[] = {
        {"playing", [](ParticleSystem&) {}, 1},
        {"paused", [](ParticleSystem& s) { s.Pause(); }, 1},
        {"already stopped", [](ParticleSystem& s) { s.Stop(); }, 0},
        {"cleared keeps playing", [](ParticleSystem& s) { s.Clear(); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ParticleSystem* system = SpawnSystem(5.0f, false);
        c.prepare(*system);
        // Read after prepare, because the already stopped case has had its notification by then:
        // the count stays at 1, a difference of 0.
        int before = listener->stops;
        system->Stop();
        EXPECT_TRUE(system->IsStopped());
        EXPECT_EQ(listener->stops - before, c.newStops);
        engine::DestroyImmediate(system->gameObject());
    }
}

TEST_F(ParticleSystemTest, PauseHoldsTheClockAndPlayResumesIt) {
    ParticleSystem* system = SpawnSystem(5.0f, false);
    Step(2, kQuarter);

    system->Pause();
    Step(4, kQuarter);
    // Paused is a third state, neither playing nor stopped, and the four frames add nothing to the
    // 0.5 seconds.
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(system->IsStopped());
    EXPECT_EQ(system->Time(), 0.5f);

    system->Play();
    Step(1, kQuarter);
    EXPECT_EQ(system->Time(), 0.75f);
}

TEST_F(ParticleSystemTest, ClockFollowsScaledOrUnscaledTime) {
    struct Case {
        const char* why;
        bool unscaled;
        float time;
    };
    const Case cases[] = {{"scaled time stands still", false, 0.0f}, {"unscaled time runs", true, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ParticleSystem* system = SpawnSystem(5.0f, false);
        system->useUnscaledTime = c.unscaled;
        engine::Time::SetTimeScale(0.0f);
        Step(2, kQuarter);
        EXPECT_EQ(system->Time(), c.time);
        // The time scale outlives the case, so it goes back to 1 before the next system is
        // spawned.
        engine::Time::SetTimeScale(1.0f);
        engine::DestroyImmediate(system->gameObject());
    }
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsEachActivationSilently) {
    auto* object = engine::GameObject::Create("Effect");
    // Deactivated before the component is added, so playOnAwake can be cleared before the first
    // activation reads it.
    object->SetActive(false);
    auto* system = object->AddComponent<ParticleSystem>();
    system->playOnAwake = false;
    listener = object->AddComponent<Listener>();
    object->SetActive(true);
    EXPECT_TRUE(system->IsStopped());

    system->playOnAwake = true;
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(system->IsPlaying());
    Step(2, kQuarter);

    object->SetActive(false);  // a deactivated effect resets without a stop notification
    EXPECT_TRUE(system->IsStopped());
    EXPECT_EQ(system->Time(), 0.0f);
    EXPECT_EQ(listener->stops, 0);
}

TEST_F(ParticleSystemTest, NotificationsReachEveryListenerOnTheObject) {
    ParticleSystem* system = SpawnSystem(5.0f, false);
    auto* second = system->gameObject()->AddComponent<Listener>();
    // Disabling the second listener shows that delivery ignores the enabled flag: both traces must
    // match in full.
    second->SetEnabled(false);
    auto* wall = engine::GameObject::Create("Wall");

    system->NotifyCollision(*wall);
    system->NotifyTrigger();
    system->NotifyUpdateJobScheduled();
    system->Stop();

    const std::vector<std::string> expected{"collision Wall", "trigger", "job", "stopped"};
    EXPECT_EQ(listener->trace, expected);
    EXPECT_EQ(second->trace, expected);
}

}  // namespace
