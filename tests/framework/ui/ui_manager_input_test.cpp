/*
 * Checks how the manager gates and routes input: counted locks, the throttled back key, native
 * dialogs and the query for UI under the pointer. Locks are taken straight on the manager and
 * observed through its flag, through clicks and touches sent by the driver, or through the views'
 * press counter. Key tests queue the input first and then step frames, which is when a press gets
 * to the top view.
 */
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/sdk/native_dialogs.h"
#include "engine/ui/ui_driver.h"
#include "framework/ui/ui_manager.h"
#include "tests/framework/ui/ui_manager_fixture.h"

#include <optional>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Input;
using engine::KeyCode;
using Mosskit::EUILayer;
using ui_testing::TestView;

class UIManagerInputTest : public ui_testing::UIManagerFixture {
protected:
    UIManagerInputTest() {
        RegisterView("MainMenu", EUILayer::Menu);
        RegisterView("Shop", EUILayer::Popup);
    }
    // CanInteract() reads true while a lock is held and false once input is free, so it is
    // returned as it is.
    bool Locked() const { return manager->CanInteract(); }
};

TEST_F(UIManagerInputTest, InputStaysLockedWhileAnyOwnerHoldsIt) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");

    // Locks are counted per owner: two takes and one release leave one, so an owner has to release
    // as often as it locked.
    manager->DisableInteract(first);
    manager->DisableInteract(first);
    manager->EnableInteract(first);
    EXPECT_TRUE(Locked()) << "one of the two locks of the same owner remains";
    manager->EnableInteract();
    EXPECT_TRUE(Locked()) << "a release without owner leaves owned locks alone";
    manager->EnableInteract(first);
    EXPECT_FALSE(Locked());

    manager->DisableInteract(first);
    manager->DisableInteract(second);
    // Force clears the locks of both owners in one call, without naming either.
    manager->EnableInteract(nullptr, /*force*/ true);
    EXPECT_FALSE(Locked());

    manager->DisableInteract();
    EXPECT_TRUE(Locked()) << "a lock without owner";
    manager->EnableInteract();
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(UIManagerInputTest, ReleasingAnUnknownOwnerLogsWithoutContextAndKeepsTheOthersLock) {
    GameObject* owner = GameObject::Create("Owner");
    GameObject* stranger = GameObject::Create("Stranger");
    manager->DisableInteract(owner);
    manager->EnableInteract(stranger);
    ASSERT_EQ(log().Entries().size(), 1u);
    EXPECT_EQ(log().Entries()[0].message, "Cannot find register: Stranger");
    // The stranger's name is found in the message alone; the entry itself carries no context.
    EXPECT_EQ(log().Entries()[0].context, "");
    EXPECT_EQ(log().Entries()[0].level, engine::LogLevel::Error);
    EXPECT_TRUE(Locked());
}

TEST_F(UIManagerInputTest, TheLockLetsNoPressThroughToTheViews) {
    TestView* shop = Open("Shop");
    int clicks = 0;
    shop->transform()->Find("Button")->GetComponent<engine::Button>()->onClick.Add([&] { ++clicks; });

    // Here the owner is a component, where the tests above pass game objects.
    manager->DisableInteract(manager);
    engine::UiActionResult refused = Driver().Click("Shop/Button");
    EXPECT_EQ(refused.refusal, engine::UiRefusal::BlockedByCanvasGroup) << refused.text;
    // A raw touch goes through the real hit test, which the lock empties.
    Driver().PointerDownAt({960.0f, 540.0f});
    // Down and up at the button's centre would make a click if the hit test found the button.
    Driver().PointerUpAt({960.0f, 540.0f});
    EXPECT_EQ(clicks, 0);

    // The same click now succeeds, so the refusal above came from the lock and not from how the
    // view is set up.
    manager->EnableInteract(manager);
    engine::UiActionResult clicked = Driver().Click("Shop/Button");
    EXPECT_TRUE(clicked) << clicked.text;
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIManagerInputTest, BackKeyReachesTheTopViewWhileTheTimeScaleIsZero) {
    TestView* menu = Open("MainMenu");
    TestView* shop = Open("Shop");
    // Scaled time stands still from here on, so the press arrives only if the back-key check does
    // not wait for it.
    engine::Time::SetTimeScale(0.0f);

    Input::QueueKeyPress(KeyCode::Escape);
    Step(2);

    EXPECT_EQ(shop->backPresses, 1);
    EXPECT_EQ(menu->backPresses, 0);
}

TEST_F(UIManagerInputTest, AnyKeyDownSpendsTheBackKeyThrottle) {
    // Frames of 1/16 s: the throttle of 0.15 s covers the next two frames, not the third.
    constexpr float kDt = 0.0625f;
    // With framesBetween 2 the second key comes 2 x 0.0625 = 0.125 s after the first, inside 0.15
    // s; with 3 it comes after 0.1875 s, outside it. expectedChecks counts back presses that reach
    // the view, so Space adds nothing itself even where it spends the check.
    struct Case {
        const char* why;
        KeyCode firstKey;
        int framesBetween;
        int expectedChecks;
    } cases[] = {
        {"another key spends the check", KeyCode::Space, 2, 0},
        {"another key, then the back key past the throttle", KeyCode::Space, 3, 1},
        {"two back presses within the throttle are checked once", KeyCode::Escape, 2, 1},
        {"two back presses past the throttle are both checked", KeyCode::Escape, 3, 2},
    };
    TestView* shop = Open("Shop");
    engine::Time::SetTimeScale(0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Four frames make 0.25 s, more than the 0.15 s a key of the previous case could still
        // block.
        Step(4, kDt);  // clear of any earlier throttle
        shop->backPresses = 0;
        Input::QueueKeyDown(c.firstKey);
        Step(1, kDt);
        Input::QueueKeyUp(c.firstKey);
        // The frame that saw the first key counts as one of framesBetween, hence the minus one.
        Step(c.framesBetween - 1, kDt);
        Input::QueueKeyPress(KeyCode::Escape);
        Step(2, kDt);
        EXPECT_EQ(shop->backPresses, c.expectedChecks);
    }
}

TEST_F(UIManagerInputTest, BackKeyIsIgnoredWhileLockedOrWithoutFocus) {
    TestView* shop = Open("Shop");
    // The ten extra frames let the throttle run out, so a press that is ignored is ignored for the
    // lock or the focus and not because of the press before it.
    auto pressBack = [&] {
        Input::QueueKeyPress(KeyCode::Escape);
        Step(2);
        Step(10);  // past the throttle
    };

    manager->DisableInteract(manager);
    pressBack();
    // Released before the focus is taken away, so that each cause has to stop the key on its own.
    manager->EnableInteract(manager);
    world().SetApplicationFocus(false);
    pressBack();
    EXPECT_EQ(shop->backPresses, 0);

    world().SetApplicationFocus(true);
    pressBack();
    EXPECT_EQ(shop->backPresses, 1);
}

TEST_F(UIManagerInputTest, NativeDialogsReportTheirButtons) {
    auto& dialogs = engine::NativeDialogs::Current();
    std::vector<std::string> results;
    manager->OpenSystemPopupInfo("Offline", "Check your connection", "OK", [&] { results.push_back("ok"); });
    manager->OpenSystemPopupConfirm("Quit", "Leave the game?", "Yes", "No",
                                    [&](bool yes) { results.push_back(yes ? "yes" : "no"); });
    ASSERT_EQ(dialogs.Shown().size(), 2u);
    const engine::NativeDialog& confirm = dialogs.Shown()[1];
    EXPECT_EQ(confirm.kind, engine::NativeDialogKind::Confirm);
    EXPECT_EQ(confirm.title, "Quit");
    EXPECT_EQ(confirm.message, "Leave the game?");
    EXPECT_EQ(confirm.yes, "Yes");
    EXPECT_EQ(confirm.no, "No");

    // Answered in the reverse of the opening order, which shows that a reply is matched by the
    // dialog's id.
    dialogs.Answer(confirm.id, false);
    dialogs.Answer(dialogs.Shown()[0].id, true);
    Step();
    EXPECT_EQ(results, (std::vector<std::string>{"no", "ok"}));
}

TEST_F(UIManagerInputTest, PointerOverUIObjectFollowsTheGraphicsUnderThePointer) {
    Open("Shop");
    Driver().PointerMoveTo({960.0f, 540.0f});
    EXPECT_TRUE(manager->IsPointerOverUIObject());
    // This corner still lies within the stretched view and its layer, but no graphic is there, so
    // a covering rectangle alone does not count.
    Driver().PointerMoveTo({10.0f, 10.0f});
    EXPECT_FALSE(manager->IsPointerOverUIObject());
}

}  // namespace
