#include "framework/core/component_invoke_extension.h"

#include "engine/core/time.h"
#include "tests/support/world_fixture.h"

#include <functional>

namespace {

using Mosskit::ComponentInvokeExtension;
using testing_support::WorldFixture;

class Host : public engine::Behaviour {};

class ComponentInvokeExtensionTest : public WorldFixture {
protected:
    // Frames stepped until `fired` became true, or -1 within `maxFrames`; 0 means within the start.
    int FramesUntil(const bool& fired, int maxFrames = 200) {
        for (int frame = 0; frame <= maxFrames; ++frame) {
            if (fired) return frame;
            Step();
        }
        return -1;
    }
};

TEST_F(ComponentInvokeExtensionTest, EachDelayFiresOnItsFrame) {
    using Start = std::function<void(Host*, std::function<void()>)>;
    struct Case {
        const char* why;
        float timeScale;
        Start start;
        int expectedFrames;  // of 1/60 s; -1 = never within the limit
    };
    const Case cases[] = {
        {"frame count 0 runs within the start", 1.0f,
         [](Host* h, auto a) { ComponentInvokeExtension::InvokeDelayFrame(h, 0, a); }, 0},
        {"negative frame count runs within the start", 1.0f,
         [](Host* h, auto a) { ComponentInvokeExtension::InvokeDelayFrame(h, -3, a); }, 0},
        {"two frames", 1.0f, [](Host* h, auto a) { ComponentInvokeExtension::InvokeDelayFrame(h, 2, a); }, 2},
        {"one second of game time", 1.0f, [](Host* h, auto a) { ComponentInvokeExtension::InvokeDelay(h, 1.0f, a); },
         60},
        {"game time at half speed", 0.5f, [](Host* h, auto a) { ComponentInvokeExtension::InvokeDelay(h, 1.0f, a); },
         120},
        {"game time never passes at scale 0", 0.0f,
         [](Host* h, auto a) { ComponentInvokeExtension::InvokeDelay(h, 1.0f, a); }, -1},
        {"real time ignores scale 0", 0.0f,
         [](Host* h, auto a) { ComponentInvokeExtension::InvokeDelayRealtime(h, 1.0f, a); }, 60},
        {"zero delay waits for the next frame", 1.0f,
         [](Host* h, auto a) { ComponentInvokeExtension::InvokeDelay(h, 0.0f, a); }, 1},
        {"zero real delay waits for the next frame", 1.0f,
         [](Host* h, auto a) { ComponentInvokeExtension::InvokeDelayRealtime(h, 0.0f, a); }, 1},
        {"condition already true is tested from the next frame", 1.0f,
         [](Host* h, auto a) {
             ComponentInvokeExtension::InvokeDelayUntil(
                 h, [] { return true; }, a);
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        engine::Time::SetTimeScale(c.timeScale);
        auto* host = Spawn<Host>("Host");
        bool fired = false;
        c.start(host, [&fired] { fired = true; });
        EXPECT_EQ(FramesUntil(fired), c.expectedFrames);
        engine::Destroy(host->gameObject());
        Step();
    }
}

TEST_F(ComponentInvokeExtensionTest, ConditionIsTestedOncePerFrameUntilItHolds) {
    auto* host = Spawn<Host>();
    int tests = 0;
    int fired = 0;
    ComponentInvokeExtension::InvokeDelayUntil(
        host, [&] { return ++tests == 3; }, [&] { ++fired; });
    EXPECT_EQ(tests, 0);
    Step(2);
    EXPECT_EQ(tests, 2);
    EXPECT_EQ(fired, 0);
    Step(3);
    EXPECT_EQ(tests, 3);
    EXPECT_EQ(fired, 1);
}

TEST_F(ComponentInvokeExtensionTest, DeactivatingTheOwnerCancelsButDisablingDoesNot) {
    auto* deactivated = Spawn<Host>("Deactivated");
    auto* disabled = Spawn<Host>("Disabled");
    int deactivatedCalls = 0;
    int disabledCalls = 0;
    ComponentInvokeExtension::InvokeDelay(deactivated, 0.5f, [&] { ++deactivatedCalls; });
    ComponentInvokeExtension::InvokeDelay(disabled, 0.5f, [&] { ++disabledCalls; });
    Step();
    deactivated->gameObject()->SetActive(false);
    disabled->SetEnabled(false);
    StepSeconds(0.25f);
    deactivated->gameObject()->SetActive(true);
    StepSeconds(1.0f);
    EXPECT_EQ(deactivatedCalls, 0);
    EXPECT_EQ(disabledCalls, 1);
}

TEST_F(ComponentInvokeExtensionTest, MissingPartsAreSkippedOrRefused) {
    auto* host = Spawn<Host>();
    EXPECT_FALSE(ComponentInvokeExtension::InvokeDelayFrame(host, 0, nullptr));  // ran and ended at once
    EXPECT_TRUE(ComponentInvokeExtension::InvokeDelay(host, 0.1f, nullptr));
    StepSeconds(0.2f);
    EXPECT_TRUE(log().Entries().empty());

    int fired = 0;
    EXPECT_FALSE(ComponentInvokeExtension::InvokeDelay(nullptr, 0.1f, [&] { ++fired; }));
    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              std::vector<std::string>{"Cannot start a delayed call: the component is missing or destroyed"});

    log().Clear();
    EXPECT_FALSE(ComponentInvokeExtension::InvokeDelayUntil(host, nullptr, [&] { ++fired; }));
    EXPECT_EQ(log().Messages(engine::LogLevel::Exception),
              std::vector<std::string>{"Exception: CRDelayUntilAction needs a predicate"});
    StepSeconds(0.2f);
    EXPECT_EQ(fired, 0);
}

}  // namespace
