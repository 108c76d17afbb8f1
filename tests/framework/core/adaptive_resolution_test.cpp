/*
 * Checks how AdaptiveResolution turns the screen size into an orthographic and a perspective size
 * when its object first wakes. It takes the longer side over the shorter as the aspect and picks a
 * profile by it, then uses that profile's manual sizes or scales 10 and 60 by the aspect relative
 * to 16:9. Tests therefore set the screen and add the component asleep, adjust it or attach
 * listeners, and activate it last.
 */
#include "framework/core/adaptive_resolution.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "tests/support/world_fixture.h"

#include <string>
#include <vector>

namespace {

using Mosskit::AdaptiveResolution;
using testing_support::WorldFixture;

class AdaptiveResolutionTest : public WorldFixture {
protected:
    void SetScreen(int width, int height) {
        // Works on a copy and writes it back whole, so the other platform settings keep their
        // values.
        auto settings = world().System<engine::Platform>().Settings();
        settings.screenWidth = width;
        settings.screenHeight = height;
        world().System<engine::Platform>().SetSettings(settings);
    }

    // Added asleep so that a test can change its editor settings before it wakes.
    AdaptiveResolution* AddAsleep() {
        auto* object = engine::GameObject::Create("Framing");
        object->SetActive(false);
        return object->AddComponent<AdaptiveResolution>();
    }

    // Records the three events in the order they arrive.
    void Listen(AdaptiveResolution& adaptive) {
        // OnAdapt belongs to the class, the other two events to the instance. std::to_string
        // prints six decimals, hence texts such as 12.187500.
        AdaptiveResolution::OnAdapt.Add([this](float ortho, float perspective) {
            events.push_back("OnAdapt " + std::to_string(ortho) + " " + std::to_string(perspective));
        });
        adaptive.OnAdaptOrthoSize.Add([this](float size) { events.push_back("Ortho " + std::to_string(size)); });
        adaptive.OnAdaptPerspectiveSize.Add(
            [this](float size) { events.push_back("Perspective " + std::to_string(size)); });
    }

    std::vector<std::string> events;
};

TEST_F(AdaptiveResolutionTest, DefaultProfilesScaleTheSizesByTheScreenAspect) {
    struct Case {
        const char* why;
        int width, height;
        float aspect, scale, ortho, perspective;
    };
    const Case cases[] = {
        {"a tall phone, either way up", 1080, 2340, 2340.0f / 1080.0f, 1.21875f, 12.1875f, 73.125f},
        {"exactly 2:1 falls to the next profile", 2000, 1000, 2.0f, 1.125f, 11.25f, 67.5f},
        {"4:3", 2048, 1536, 2048.0f / 1536.0f, 0.75f, 7.5f, 45.0f},
    };
    // First row traced: 2340 / 1080 = 2.1667, divided by 16/9 is 1.21875, which gives 10 * 1.21875
    // = 12.1875 and 60 * 1.21875 = 73.125.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SetScreen(c.width, c.height);
        // A new component for each row, because the sizes are worked out once, at wake-up.
        auto* adaptive = AddAsleep();
        adaptive->gameObject()->SetActive(true);
        EXPECT_FLOAT_EQ(adaptive->CurAspect(), c.aspect);
        EXPECT_FLOAT_EQ(adaptive->AspectScale(), c.scale);
        EXPECT_FLOAT_EQ(adaptive->CurOrthoSize(), c.ortho);
        EXPECT_FLOAT_EQ(adaptive->CurPerspectiveSize(), c.perspective);
    }
    EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty());
}

TEST_F(AdaptiveResolutionTest, ProfileIsTheFirstOfTheSortedOnesStrictlyBelowTheAspect) {
    struct Case {
        int width, height;
        float ortho;
    };
    // Manual sizes tell the profiles apart: IphoneX 1, Iphone8 2, Ipad 3.
    const Case cases[] = {
        {2340, 1080, 1.0f}, {2000, 1000, 2.0f}, {1334, 750, 2.0f}, {1700, 1000, 3.0f}, {1300, 1000, 0.0f}};
    // The aspect must exceed a profile's own: 2.1667 passes 2.0, exactly 2.0 falls to 1.7, exactly
    // 1.7 falls to 1.3, and exactly 1.3 matches none and leaves the size at 0. The ties are exact
    // because the float division rounds to the same value as the literal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        SetScreen(c.width, c.height);
        auto* adaptive = AddAsleep();
        // Listed out of order; the tie keeps its listed order, so the later "Other" never wins.
        adaptive->_adaptiveInfos = {{"Ipad", 1.3f, true, 3.0f, 30.0f},
                                    {"IphoneX", 2.0f, true, 1.0f, 10.0f},
                                    {"Iphone8", 1.7f, true, 2.0f, 20.0f},
                                    {"Other", 1.7f, true, 9.0f, 90.0f}};
        adaptive->gameObject()->SetActive(true);
        EXPECT_EQ(adaptive->CurOrthoSize(), c.ortho);
        EXPECT_EQ(adaptive->CurPerspectiveSize(), c.ortho * 10.0f);
        ASSERT_EQ(adaptive->_adaptiveInfos.size(), 4u);
        // Waking sorts the list in place, highest aspect first, even in the row that finds no
        // profile.
        EXPECT_EQ(adaptive->_adaptiveInfos[0].name, "IphoneX");
        EXPECT_EQ(adaptive->_adaptiveInfos[1].name, "Iphone8");
        EXPECT_EQ(adaptive->_adaptiveInfos[2].name, "Other");
        EXPECT_EQ(adaptive->_adaptiveInfos[3].name, "Ipad");
    }
}

TEST_F(AdaptiveResolutionTest, InvertedScaleIsTheReferenceOverTheScreenAspect) {
    SetScreen(2000, 1000);
    auto* adaptive = AddAsleep();
    adaptive->_isInvert = true;
    adaptive->gameObject()->SetActive(true);
    // (16/9) / 2 = 0.8889, so inverted, a longer screen shrinks the sizes instead of enlarging
    // them.
    EXPECT_FLOAT_EQ(adaptive->AspectScale(), 0.8888889f);
    EXPECT_FLOAT_EQ(adaptive->CurOrthoSize(), 8.888889f);
    EXPECT_FLOAT_EQ(adaptive->CurPerspectiveSize(), 53.333333f);
}

TEST_F(AdaptiveResolutionTest, EventsCarryTheSizesInOrderOnceAtWakeUp) {
    SetScreen(1080, 2340);
    auto* adaptive = AddAsleep();
    // Has to come before activation, since the events are raised during wake-up.
    Listen(*adaptive);
    adaptive->gameObject()->SetActive(true);

    // Neither the new screen nor switching the object off and on triggers another calculation; the
    // results for 1080 x 2340 stand.
    SetScreen(1000, 1000);
    adaptive->gameObject()->SetActive(false);
    adaptive->gameObject()->SetActive(true);
    Step(3);

    EXPECT_EQ(events,
              (std::vector<std::string>{"OnAdapt 12.187500 73.125000", "Ortho 12.187500", "Perspective 73.125000"}));
    EXPECT_FLOAT_EQ(adaptive->CurOrthoSize(), 12.1875f);
}

TEST_F(AdaptiveResolutionTest, SquareScreenFindsNoProfileLogsAndRaisesNothing) {
    SetScreen(1000, 1000);
    auto* adaptive = AddAsleep();
    Listen(*adaptive);
    adaptive->gameObject()->SetActive(true);

    // Aspect 1 matches none of the default profiles, so no event goes out; the scale is still
    // worked out, 1 / (16/9) = 0.5625.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log().Messages(engine::LogLevel::Error),
              (std::vector<std::string>{"[Framing] Cannot GetAdaptiveInfo(1)"}));
    // The aspect and scale are kept; the sizes stay as they were.
    EXPECT_EQ(adaptive->CurAspect(), 1.0f);
    EXPECT_FLOAT_EQ(adaptive->AspectScale(), 0.5625f);
    EXPECT_EQ(adaptive->CurOrthoSize(), 0.0f);
    EXPECT_EQ(adaptive->CurPerspectiveSize(), 0.0f);
}

}  // namespace
