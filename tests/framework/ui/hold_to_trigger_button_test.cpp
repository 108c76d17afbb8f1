/*
 * Holds a button that carries a HoldToTriggerButton and counts its clicks. Repeats arrive through
 * the button's own onClick, so they share one counter with the ordinary click on release, and the
 * tests read the counter before letting go to tell them apart.
 */
#include "framework/ui/hold_to_trigger_button.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_driver.h"
#include "tests/support/ui_fixture.h"

namespace {

using Mosskit::HoldToTriggerButton;

class HoldToTriggerButtonTest : public testing_support::UiFixture {
protected:
    HoldToTriggerButtonTest() {
        button = MakeButton("Repeat", MakeCanvas()->transform(), {960.0f, 540.0f});
        trigger = button->gameObject()->AddComponent<HoldToTriggerButton>();
        button->onClick.Add([this] { ++clicks; });
    }

    engine::Button* button = nullptr;
    HoldToTriggerButton* trigger = nullptr;
    int clicks = 0;
};

// With 0.1875 s frames and a 0.25 s interval the timer runs 0.1875, 0.375 (repeat, 0.125 left),
// 0.3125 (repeat, 0.0625 left), 0.25 (repeat, 0 left), 0.1875: three repeats. Reaching the
// interval exactly is enough. Dropping the excess would give two.
TEST_F(HoldToTriggerButtonTest, RepeatsOncePerIntervalAtMostOncePerFrameCarryingTheExcess) {
    // Multiples of 1/16 s keep the sums exact.
    struct Case {
        const char* why;
        float dt;
        float holdDuration;
        int framesHeld;  // the press frame included
        int repeats;
    } cases[] = {
        {"frames longer than the interval: one repeat per frame", 0.375f, 0.25f, 4, 4},
        {"the excess carries over: 3 repeats in 0.9375 s, not 2", 0.1875f, 0.25f, 5, 3},
        {"short frames: one repeat per interval held", 0.0625f, 0.25f, 8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        trigger->_holdDuration = c.holdDuration;
        clicks = 0;
        // The frame length is fixed when a driver is built, so each case needs its own.
        engine::UiDriver driver(world(), c.dt);
        ASSERT_TRUE(driver.PointerDown(button->gameObject()));
        // One frame fewer, because PointerDown has already run the press frame.
        Step(c.framesHeld - 1, c.dt);
        EXPECT_EQ(clicks, c.repeats);
        driver.PointerUp();
        EXPECT_EQ(clicks, c.repeats + 1) << "the button's own click on release comes on top";
    }
}

TEST_F(HoldToTriggerButtonTest, ANonInteractableButtonStopsTheRepeatsAtOnce) {
    trigger->_holdDuration = 0.25f;
    engine::UiDriver driver(world(), 0.25f);
    ASSERT_TRUE(driver.PointerDown(button->gameObject()));
    // The press frame is as long as the interval, so it already gives one repeat. The four frames
    // below would give four more if the button stayed interactable.
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    Step(4, 0.25f);
    EXPECT_EQ(clicks, 1);
    driver.PointerUp();
}

}  // namespace
