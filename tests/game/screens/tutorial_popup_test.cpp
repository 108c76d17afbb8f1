/*
 * Checks that the tutorial popup shows the hint matching the profile's tutorial state, both when
 * it opens and when the state changes while it is open. Reaching Complete closes and destroys it,
 * whereas an ordinary close keeps the object for the next opening.
 */
#include "game/screens/tutorial_popup.h"

#include "tests/game/screens/popup_fixture.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::ETutorialState;

class TutorialPopupTest : public popup_testing::WithPopups<testing_support::WorldFixture> {
protected:
    // The hints on screen, in template order.
    std::vector<std::string> ShownHints() {
        std::vector<std::string> shown;
        for (const char* hint : {"Shoot", "OpenShop", "Upgrade"}) {
            engine::GameObject* object = Driver().Find(std::string("TutorialPopup/") + hint);
            // Looks at the whole chain of parents, so a closed popup yields an empty list even if
            // a hint's own flag is still set.
            if (object != nullptr && object->ActiveInHierarchy()) shown.push_back(hint);
        }
        return shown;
    }
};

TEST_F(TutorialPopupTest, ShowsOnlyTheHintOfTheCurrentStep) {
    const struct {
        ETutorialState state;
        std::vector<std::string> hints;
    } cases[] = {
        {ETutorialState::Shoot, {"Shoot"}},
        {ETutorialState::OpenShop, {"OpenShop"}},
        {ETutorialState::Upgrade, {"Upgrade"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.state));
        profile->SetTutorialState(c.state);
        ASSERT_NE(ui->Open<Corvane::TutorialPopup>("TutorialPopup"), nullptr);
        EXPECT_EQ(ShownHints(), c.hints);
        // Closing between cases makes each state take effect through a new opening and not through
        // a change while open.
        ui->Close("TutorialPopup");
    }
}

TEST_F(TutorialPopupTest, SwapsTheHintWhileOpenAndAtCompleteClosesAndIsDestroyed) {
    profile->SetTutorialState(ETutorialState::OpenShop);
    // A Ref turns false once its object is destroyed, which the check at the end relies on. A
    // plain pointer would be left dangling.
    engine::Ref<Corvane::TutorialPopup> popup = ui->Open<Corvane::TutorialPopup>("TutorialPopup");

    profile->SetTutorialState(ETutorialState::Upgrade);
    EXPECT_TRUE(IsShown("TutorialPopup"));
    EXPECT_EQ(ShownHints(), std::vector<std::string>{"Upgrade"});

    profile->SetTutorialState(ETutorialState::Complete);
    EXPECT_FALSE(IsShown("TutorialPopup"));
    // The popup is hidden at once, but its object is gone only after a further step.
    Step();
    EXPECT_FALSE(popup);
    EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty());  // marked can-destroy
}

TEST_F(TutorialPopupTest, AClosedPopupIgnoresLaterSteps) {
    profile->SetTutorialState(ETutorialState::Shoot);
    auto* popup = ui->Open<Corvane::TutorialPopup>("TutorialPopup");
    ui->Close("TutorialPopup");  // the aim button hides it in the first step

    profile->SetTutorialState(ETutorialState::OpenShop);
    // The closed popup must still have the old hint set. Its own flag is read because the popup
    // around it is hidden.
    EXPECT_TRUE(popup->_tutorialShoot->ActiveSelf());

    // The same object comes back, so it has to pick up the current state on opening.
    EXPECT_EQ(ui->Open<Corvane::TutorialPopup>("TutorialPopup"), popup);
    EXPECT_EQ(ShownHints(), std::vector<std::string>{"OpenShop"});
}

}  // namespace
