/*
 * Presses a HoldClickableButton through a simulated pointer and counts its two signals. A press
 * ends in exactly one of them: the hold fires during the press once the time held exceeds the
 * duration, and a release before that gives the click. The last test calls the component's methods
 * directly to show that both depend on a tracked press.
 */
#include "framework/ui/hold_clickable_button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_driver.h"
#include "tests/support/ui_fixture.h"

namespace {

using Mosskit::HoldClickableButton;

class HoldClickableButtonTest : public testing_support::UiFixture {
protected:
    // Frames of 1/8 s keep the hold time exact.
    static constexpr float kDt = 0.125f;

    HoldClickableButtonTest() {
        engine::Image* image = MakeImage("Hold", MakeCanvas()->transform(), {960.0f, 540.0f});
        button = image->gameObject()->AddComponent<HoldClickableButton>();
        button->_holdDuration = 0.5f;
        button->OnClicked.Add([this] { ++clicks; });
        button->OnHoldClicked.Add([this] { ++holds; });
    }

    HoldClickableButton* button = nullptr;
    // Built with the same frame length as the steps, because the driver's press runs a frame that
    // counts towards the hold.
    engine::UiDriver driver{world(), kDt};
    int clicks = 0;
    int holds = 0;
};

TEST_F(HoldClickableButtonTest, EachPressGivesOneSignalAndTheHoldNeedsStrictlyMoreThanItsDuration) {
    // The duration is 0.5 s, or four frames. Three frames after the press make 4 x 0.125 = 0.5 s,
    // which is not more than the duration, so the release taps; a fourth makes 0.625 s and the
    // hold fires.
    struct Case {
        const char* why;
        int framesAfterPress;  // the press frame already counts 1/8 s
        int clicks;
        int holds;
    } cases[] = {
        {"released early: a tap", 2, 1, 0},
        {"released with exactly the hold duration: still a tap", 3, 1, 0},
        {"held past the duration: the hold, nothing on release", 4, 0, 1},
        {"held long: still one hold", 12, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        clicks = holds = 0;
        ASSERT_TRUE(driver.PointerDown(button->gameObject()));
        Step(c.framesAfterPress, kDt);
        EXPECT_EQ(holds, c.holds) << "the hold fires while held";
        driver.PointerUp();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(holds, c.holds);
    }
}

TEST_F(HoldClickableButtonTest, NoSignalWithoutATrackedPress) {
    button->ManageButtonInteraction(true);
    // Ten frames are 1.25 s, well past the duration, so only the absence of a press keeps the hold
    // from firing.
    Step(10, kDt);
    EXPECT_EQ(clicks + holds, 0);
    button->ToggleHoldingButton(true);
    button->ManageButtonInteraction(true);
    EXPECT_EQ(clicks, 1) << "a tracked press with isPointerUp taps";
}

}  // namespace
