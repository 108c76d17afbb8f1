/*
 * Opens the dialog through the view manager, presses its button and checks the order of closing
 * and acting. A dialog is opened first and given its action and texts by Init afterwards; closing
 * parks it, so a later open returns the same object. That reuse means an action can replace itself
 * while it is still running, which the last test exercises.
 */
#include "game/screens/dialog_popup.h"

#include "tests/game/screens/popup_fixture.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::DialogPopup;

class DialogPopupTest : public popup_testing::WithPopups<testing_support::WorldFixture> {
protected:
    DialogPopup* OpenDialog(std::function<void()> action, std::string des, std::string buttonText) {
        auto* dialog = ui->Open<DialogPopup>("DialogPopup");
        if (dialog != nullptr) dialog->Init(std::move(action), std::move(des), std::move(buttonText));
        return dialog;
    }
};

TEST_F(DialogPopupTest, ShowsTheMessageAndCaptionThenTheButtonClosesBeforeTheActionRuns) {
    std::vector<bool> shownDuringAction;
    // The action records whether the dialog is shown while it runs. A single false proves both
    // that it ran once and that the dialog had closed by then.
    DialogPopup* dialog = OpenDialog([&] { shownDuringAction.push_back(IsShown("DialogPopup")); },
                                     "Login failed!\r\nPlease check your connection and retry again!", "RETRY");
    ASSERT_NE(dialog, nullptr);
    const std::string screen = Screen();
    // The screen dump writes control characters as escapes, hence the doubled backslashes.
    EXPECT_NE(screen.find("Message: Label \"Login failed!\\r\\nPlease check your connection and retry again!\""),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find("Caption: Label \"RETRY\""), std::string::npos) << screen;

    Click("DialogPopup/Button");

    EXPECT_EQ(shownDuringAction, std::vector<bool>{false});
    EXPECT_FALSE(IsShown("DialogPopup"));
    EXPECT_EQ(Clicks(), 1);
    // Parked, not destroyed: the next open reuses it with its last message.
    Step();
    // Opened without Init, so the old caption must still be there.
    EXPECT_EQ(ui->Open<DialogPopup>("DialogPopup"), dialog);
    EXPECT_NE(Screen().find("Caption: Label \"RETRY\""), std::string::npos);
}

TEST_F(DialogPopupTest, WithoutAnActionTheButtonOnlyCloses) {
    OpenDialog({}, "No Ads available!\n\rPlease come back later.", "OK");

    Click("DialogPopup/Button");

    EXPECT_FALSE(IsShown("DialogPopup"));
    EXPECT_EQ(Clicks(), 1);
}

TEST_F(DialogPopupTest, AnActionThatReopensTheDialogWithANewActionFinishesOnItsOwnState) {
    // Each action's state lives in its own captures, freed when the action is replaced.
    std::vector<std::string> ran;
    std::function<void(int)> retry = [&](int attempt) {
        const std::string name = "attempt " + std::to_string(attempt) + " with a name too long for small strings";
        // The name is captured by copy and is long enough to live on the heap. It is read after
        // the inner OpenDialog has replaced the action, so captures released too early would spoil
        // it.
        OpenDialog(
            [&, name, attempt] {
                OpenDialog([&retry, attempt] { retry(attempt + 1); }, "Again?", "RETRY");
                ran.push_back(name);
            },
            "Failed " + std::to_string(attempt), "RETRY");
    };
    retry(1);

    Click("DialogPopup/Button");
    ASSERT_EQ(ran, std::vector<std::string>{"attempt 1 with a name too long for small strings"});
    EXPECT_TRUE(IsShown("DialogPopup"));
    EXPECT_NE(Screen().find("Message: Label \"Again?\""), std::string::npos);

    // The trace is "Failed 1", press, "Again?", press, "Failed 2": this press runs the inner
    // action, which calls retry(2) and replaces the dialog's content once more.
    Click("DialogPopup/Button");
    EXPECT_TRUE(IsShown("DialogPopup"));
    EXPECT_NE(Screen().find("Message: Label \"Failed 2\""), std::string::npos);
    EXPECT_EQ(ui->GetOpenedViewsWithIdentifier("DialogPopup").size(), 1u);
}

}  // namespace
