/*
 * Checks that ParticleSystemCallback turns the notifications of the particle system on its own
 * object into events other code can subscribe to. The fixture puts both components on one object;
 * tests then drive the system by playing, stopping, stepping time or notifying directly, and count
 * what arrives. The stopped event can be limited to once per enabling, so the tests toggle the
 * component to arm it again.
 */
#include "framework/core/particle_system_callback.h"

#include "engine/render/particle_system.h"
#include "tests/support/world_fixture.h"

#include <string>
#include <vector>

namespace {

using engine::ParticleSystem;
using Mosskit::ParticleSystemCallback;
using testing_support::WorldFixture;

class ParticleSystemCallbackTest : public WorldFixture {
protected:
    // The system must exist before the callback is added, because the callback looks it up when it
    // wakes.
    ParticleSystemCallbackTest() {
        system = Spawn<ParticleSystem>("Effect");
        callback = system->gameObject()->AddComponent<ParticleSystemCallback>();
    }

    ParticleSystem* system = nullptr;
    ParticleSystemCallback* callback = nullptr;
};

TEST_F(ParticleSystemCallbackTest, FetchesTheParticleSystemOfItsObjectAtWake) {
    EXPECT_EQ(callback->ParticleSystem(), system);
    // Without a particle system on the object the lookup gives null, and waking still succeeds.
    EXPECT_EQ(Spawn<ParticleSystemCallback>("Bare")->ParticleSystem(), nullptr);
}

TEST_F(ParticleSystemCallbackTest, StoppedEventFiresOncePerEnablingUnlessUnconstrained) {
    struct Case {
        const char* why;
        bool constrain;
        int afterTwoStops;
        int afterReenableAndStop;
    };
    const Case cases[] = {
        {"constrained: once per enabling", true, 1, 2},
        {"unconstrained: every stop", false, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        callback->_constrainOnStoppedTriggerOneTime = c.constrain;
        int stopped = 0;
        auto token = callback->EventOnParticleSystemStopped.Add([&] { ++stopped; });

        system->Play();
        system->Stop();
        system->Play();
        system->Stop();
        EXPECT_EQ(stopped, c.afterTwoStops);

        // Switching off and on arms the event again, so the constrained count goes from 1 to 2.
        // The unconstrained one just counts its third stop.
        callback->SetEnabled(false);
        callback->SetEnabled(true);
        system->Play();
        system->Stop();
        EXPECT_EQ(stopped, c.afterReenableAndStop);

        // The handler refers to a counter local to this pass, so it must be removed before the
        // next one. The toggle after it clears the spent one-time state, since both cases share
        // one component.
        callback->EventOnParticleSystemStopped.Remove(token);
        callback->SetEnabled(false);
        callback->SetEnabled(true);
    }
}

TEST_F(ParticleSystemCallbackTest, SystemRunningOutRaisesTheStoppedEvent) {
    system->duration = 0.5f;
    int stopped = 0;
    callback->EventOnParticleSystemStopped.Add([&] { ++stopped; });

    // Two steps of 0.25 add up to the duration of 0.5. Neither Play nor Stop is called, so the
    // event must come from the system running out by itself.
    Step(2, 0.25f);

    EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleSystemCallbackTest, RelaysTheOtherNotifications) {
    auto* wall = engine::GameObject::Create("Wall");
    std::vector<std::string> trace;
    callback->EventOnParticleCollision.Add([&](engine::GameObject* other) { trace.push_back("hit " + other->Name()); });
    callback->EventOnParticleTrigger.Add([&] { trace.push_back("trigger"); });
    callback->EventOnParticleUpdateJobScheduled.Add([&] { trace.push_back("job"); });

    system->NotifyCollision(*wall);
    system->NotifyTrigger();
    system->NotifyUpdateJobScheduled();

    EXPECT_EQ(trace, (std::vector<std::string>{"hit Wall", "trigger", "job"}));
}

}  // namespace
