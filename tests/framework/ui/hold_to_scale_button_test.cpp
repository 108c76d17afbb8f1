/*
 * Presses a button that carries a HoldToScaleButton and reads its scale right after each pointer
 * event. The button is enlarged only while the pointer is both down and over it, and the tests
 * break each of these conditions in turn, along with interactability and the component being
 * enabled.
 */
#include "framework/ui/hold_to_scale_button.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "tests/support/ui_fixture.h"

namespace {

using engine::Vector3;
using Mosskit::HoldToScaleButton;

class HoldToScaleButtonTest : public testing_support::UiFixture {
protected:
    HoldToScaleButtonTest() {
        button = MakeButton("Grow", MakeCanvas()->transform(), kCentre);
        scaler = button->gameObject()->AddComponent<HoldToScaleButton>();
    }
    Vector3 Scale() const { return button->transform()->LocalScale(); }

    static constexpr engine::Vector2 kCentre{960.0f, 540.0f};
    // Has to lie outside the button, since moving here is what makes the pointer leave it.
    static constexpr engine::Vector2 kAway{100.0f, 100.0f};
    const Vector3 kBase{1.0f, 1.0f, 1.0f};
    // The tests set no factor, so 1.2 is the component's own default and must change along with
    // it.
    const Vector3 kGrown{1.2f, 1.2f, 1.2f};
    engine::Button* button = nullptr;
    HoldToScaleButton* scaler = nullptr;
};

TEST_F(HoldToScaleButtonTest, GrowsWhilePressedAndOverTheButton) {
    Driver().PointerDownAt(kCentre);
    EXPECT_EQ(Scale(), kGrown);
    Driver().PointerMoveTo(kAway);
    EXPECT_EQ(Scale(), kBase) << "the touch left the button";
    // No new press is made here: the press is remembered while the pointer is away, so coming back
    // is enough to grow again.
    Driver().PointerMoveTo(kCentre);
    EXPECT_EQ(Scale(), kGrown) << "the touch came back";
    Driver().PointerUp();
    EXPECT_EQ(Scale(), kBase);
}

TEST_F(HoldToScaleButtonTest, PressOnANonInteractableButtonDoesNothing) {
    button->interactable = false;
    Driver().PointerDownAt(kCentre);
    EXPECT_EQ(Scale(), kBase);
    Driver().PointerMoveTo(kAway);
    Driver().PointerMoveTo(kCentre);
    EXPECT_EQ(Scale(), kBase) << "enter and exit are ignored too";
    Driver().PointerUp();
}

TEST_F(HoldToScaleButtonTest, DisablingWhileHeldRestoresTheScale) {
    Driver().PointerDownAt(kCentre);
    // The pointer is still down at this point, so the scale has to be restored by the disabling
    // itself and not by a release.
    scaler->SetEnabled(false);
    EXPECT_EQ(Scale(), kBase);
    Driver().PointerUp();
}

}  // namespace
