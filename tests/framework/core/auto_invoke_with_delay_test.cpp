#include "framework/core/auto_invoke_with_delay.h"

#include "engine/core/time.h"
#include "tests/support/world_fixture.h"

namespace {

using Mosskit::AutoInvokeWithDelay;
using testing_support::WorldFixture;

class AutoInvokeWithDelayTest : public WorldFixture {
protected:
    // Built asleep so the settings are in place before the first enabling, as a template would.
    AutoInvokeWithDelay* Make(float delay, bool useRealtime) {
        auto* object = engine::GameObject::CreateSuspended("Auto");
        auto* invoke = object->AddComponent<AutoInvokeWithDelay>();
        invoke->_delay = delay;
        invoke->_useRealtime = useRealtime;
        invoke->OnInvoke.Add([this] { ++_calls; });
        object->Resume();
        return invoke;
    }
    int _calls = 0;
};

TEST_F(AutoInvokeWithDelayTest, FiresOncePerEnabling) {
    auto* invoke = Make(1.0f, false);
    StepSeconds(0.5f);
    EXPECT_EQ(_calls, 0);
    StepSeconds(0.5f);
    EXPECT_EQ(_calls, 1);
    StepSeconds(2.0f);
    EXPECT_EQ(_calls, 1);

    // Disabling does not cancel, so two quick enablings give two calls.
    invoke->SetEnabled(false);
    invoke->SetEnabled(true);
    StepSeconds(0.5f);
    invoke->SetEnabled(false);
    invoke->SetEnabled(true);
    StepSeconds(0.5f);
    EXPECT_EQ(_calls, 2);
    StepSeconds(0.5f);
    EXPECT_EQ(_calls, 3);
}

TEST_F(AutoInvokeWithDelayTest, ClockFollowsTheSetting) {
    struct Case {
        const char* why;
        bool useRealtime;
        int expectedCalls;
    };
    const Case cases[] = {
        {"game time stands still at scale 0", false, 0},
        {"real time runs at scale 0", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        _calls = 0;
        engine::Time::SetTimeScale(0.0f);
        auto* invoke = Make(1.0f, c.useRealtime);
        StepSeconds(1.0f);
        EXPECT_EQ(_calls, c.expectedCalls);
        invoke->DestroySelf();
        Step();
    }
}

TEST_F(AutoInvokeWithDelayTest, DestroySelfRemovesTheObjectAndItsPendingCall) {
    auto* invoke = Make(0.5f, false);
    engine::Ref<engine::GameObject> object(invoke->gameObject());
    invoke->DestroySelf();
    EXPECT_TRUE(object);
    Step();
    EXPECT_FALSE(object);
    StepSeconds(1.0f);
    EXPECT_EQ(_calls, 0);
}

}  // namespace
