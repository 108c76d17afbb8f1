/*
 * Checks simulated native dialogs, which stay open until answered by id or by a responder set
 * beforehand. An answer closes the dialog at once, but its callback is held for the next frame, so
 * game code never runs inside the call that shows or answers. The tests log callbacks as strings
 * and compare them before and after a step.
 */
#include "engine/sdk/native_dialogs.h"

#include "tests/support/world_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::NativeDialog;
using engine::NativeDialogKind;
using engine::NativeDialogs;

class NativeDialogsTest : public testing_support::WorldFixture {
protected:
    NativeDialogs& dialogs = NativeDialogs::Current();
    std::vector<std::string> calls;
};

TEST_F(NativeDialogsTest, UnansweredConfirmStaysOpenAndItsAnswerArrivesNextFrame) {
    const auto id = dialogs.ShowConfirm("Quit", "Leave the game?", "Yes", "No",
                                        [this](bool yes) { calls.push_back(yes ? "yes" : "no"); });
    Step(3);
    ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
    // Read from Shown, the list of dialogs that have been shown; answered ones leave OpenDialogs
    // but can still be looked up there, as the info dialog in the next test is.
    const NativeDialog& shown = dialogs.Shown()[0];
    EXPECT_EQ(shown.kind, NativeDialogKind::Confirm);
    EXPECT_EQ(shown.title, "Quit");
    EXPECT_EQ(shown.message, "Leave the game?");
    EXPECT_EQ(shown.yes, "Yes");
    EXPECT_EQ(shown.no, "No");

    EXPECT_TRUE(dialogs.Answer(id, false));
    EXPECT_TRUE(dialogs.OpenDialogs().empty());
    EXPECT_TRUE(calls.empty());  // never inside the answering call
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"no"}));

    // The dialog is already closed, so a second answer is refused with a warning and the callback
    // does not run again.
    EXPECT_FALSE(dialogs.Answer(id, true));
    EXPECT_TRUE(log().Contains("No open native dialog 1"));
    Step();
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(NativeDialogsTest, ResponderAnswersAsTheDialogOpens) {
    // Returning nullopt leaves a dialog open; a value answers it. Info dialogs get false here, yet
    // their callback still runs, as "ok" below shows: with a single button the value makes no
    // difference.
    dialogs.SetResponder([](const NativeDialog& dialog) -> std::optional<bool> {
        if (dialog.title == "Later") return std::nullopt;
        return dialog.kind == NativeDialogKind::Confirm;
    });
    dialogs.ShowInfo("Saved", "Your game is saved.", "OK", [this] { calls.push_back("ok"); });
    dialogs.ShowConfirm("Rate", "Rate us?", "Sure", "Never", [this](bool yes) { calls.push_back(yes ? "yes" : "no"); });
    dialogs.ShowConfirm("Later", "Still here?", "Yes", "No", [this](bool) { calls.push_back("later"); });

    // Even dialogs answered while opening hold their callbacks until the step.
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(dialogs.OpenDialogs().size(), 1u);
    EXPECT_EQ(dialogs.OpenDialogs()[0].title, "Later");
    EXPECT_EQ(dialogs.Shown()[0].no, "");  // an info dialog has one button
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"ok", "yes"}));
}

TEST_F(NativeDialogsTest, CallbackOpeningAnAnsweredDialogWaitsAFrameMore) {
    dialogs.SetResponder([](const NativeDialog&) { return std::optional<bool>(true); });
    dialogs.ShowInfo("First", "", "OK", [this] {
        calls.push_back("first");
        dialogs.ShowInfo("Second", "", "OK", [this] { calls.push_back("second"); });
    });
    // The second dialog is opened and answered during this step, but its callback is due in the
    // next one. A callback that keeps opening answered dialogs therefore cannot trap a single
    // frame.
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
