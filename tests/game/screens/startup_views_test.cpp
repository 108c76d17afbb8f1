/*
 * Checks the loading bar and the fader by opening them through the view manager and stepping
 * frames. Both views change over time, so the tests look just before and just after a moment is
 * due, with a few frames of slack for rounding. The last test looks at input instead, asking
 * whether a button in a lower view can be pressed while the fader is open.
 */
#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_manager.h"
#include "game/app/startup_view_templates.h"
#include "game/screens/fader_menu.h"
#include "game/screens/loading_menu.h"
#include "game/screens/template_widgets.h"
#include "tests/support/ui_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The view manager on a UI root with the start-up views' templates and a menu "Under" holding one
// full-screen button, to click through whatever lies above it.
class StartupViewsTest : public testing_support::UiFixture {
protected:
    StartupViewsTest() {
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
        ui = root->AddComponent<Mosskit::UIManager>();
        Corvane::RegisterStartupViewTemplates();
        engine::Resources::RegisterTemplate<engine::RectTransform>(
            "UI/Under", [](engine::GameObject& view, const nlohmann::json&) {
                // The view and its button both fill the screen, so whatever covers the screen
                // above them also covers the button.
                Corvane::FillParent(view);
                view.AddComponent<Mosskit::BaseUIView>()->_uiLayer = Mosskit::EUILayer::Menu;
                Corvane::FillParent(*Corvane::AddButton(view, "Button", "", {0.0f, 0.0f}, {0.0f, 0.0f})->gameObject());
            });
    }

    int ShownSegments(const Corvane::LoadingMenu& menu) const {
        int shown = 0;
        // Reads each segment's own flag, whatever the state of its parents, and counts an empty
        // reference as not shown.
        for (const auto& item : menu._items) shown += item && item->ActiveSelf() ? 1 : 0;
        return shown;
    }

    Mosskit::UIManager* ui = nullptr;
};

TEST_F(StartupViewsTest, LoadingBarShowsOneSegmentPerTenthReached) {
    auto* menu = ui->Open<Corvane::LoadingMenu>("LoadingMenu");
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->_items.size(), 10u);
    EXPECT_EQ(ShownSegments(*menu), 0);
    // The cases run on one menu in this order. The last one drops from full to 0.05, so segments
    // already lit must be switched off again.
    struct Case {
        float progress;
        int shown;
        const char* why;
    } cases[] = {
        {0.3f, 3, "three tenths"}, {0.75f, 7, "between tenths rounds down"}, {0.99f, 9, "just short of full"},
        {1.0f, 10, "full"},        {0.05f, 0, "back below the first tenth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // With a duration of 0 the bar reaches the target within the single step that follows.
        menu->SetProgress(c.progress, 0.0f);
        Step();
        EXPECT_EQ(menu->Progress(), c.progress);
        EXPECT_EQ(ShownSegments(*menu), c.shown);
    }
}

TEST_F(StartupViewsTest, LoadingBarCallsBackAQuarterSecondAfterReachingItsTarget) {
    auto* menu = ui->Open<Corvane::LoadingMenu>("LoadingMenu");
    int calls = 0;
    menu->SetProgress(0.3f, 0.5f, [&] { ++calls; });
    StepSeconds(0.5f);
    EXPECT_EQ(menu->Progress(), 0.3f);
    // Stops two frames short of the quarter second, and the two steps below cover the rest. The
    // callback must fall in that gap.
    StepSeconds(0.25f - 2 * kFrame);
    EXPECT_EQ(calls, 0);
    Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(StartupViewsTest, NewProgressDropsTheRunningCallback) {
    auto* menu = ui->Open<Corvane::LoadingMenu>("LoadingMenu");
    int first = 0;
    int second = 0;
    menu->SetProgress(0.75f, 1.25f, [&] { ++first; });
    StepSeconds(0.5f);
    // Caught on the way, above 0 and below 0.75, which proves that the first run was still going
    // when it was replaced.
    const float reached = menu->Progress();
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 0.75f);
    menu->SetProgress(1.0f, 0.75f, [&] { ++second; });
    // The second callback is due after 0.75 + 0.25 = 1 second. The first would have come 1.25 +
    // 0.25 = 1.5 seconds after its start, also 1 second from here, so two seconds are enough to
    // notice either.
    StepSeconds(2.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(ShownSegments(*menu), 10);
}

TEST_F(StartupViewsTest, FaderFadesInAndOutOverHalfASecondThenCloses) {
    auto* fader = ui->Open<Corvane::FaderMenu>("FaderMenu");
    ASSERT_NE(fader, nullptr);
    bool inDone = false;
    // The coroutine reaches its captures through this lambda object, so the lambda needs a name
    // that outlives the routine. A temporary would be gone by the time the routine resumes.
    auto fadeIn = [&]() -> engine::Routine {
        engine::Routine fade = fader->FadeIn();
        co_await std::move(fade);
        inDone = true;
    };
    fader->StartRoutine(fadeIn());
    EXPECT_EQ(fader->CanvasGroup()->Alpha(), 0.0f);
    // One frame before the half second the fade must still be running. The wait below then allows
    // it three frames to finish.
    StepSeconds(0.5f - kFrame);
    EXPECT_FALSE(inDone);
    StepUntil([&] { return inDone; }, 3);
    EXPECT_EQ(fader->CanvasGroup()->Alpha(), 1.0f);

    fader->StartRoutine(fader->FadeOut());
    EXPECT_EQ(fader->CanvasGroup()->Alpha(), 1.0f);
    StepSeconds(0.5f);
    Mosskit::BaseUIView* shown = nullptr;
    // The view closes itself at the end of the fade, so the test waits for it to disappear and
    // calls no Close.
    EXPECT_TRUE(StepUntil([&] { return !ui->IsSpecificViewShown("FaderMenu", shown); }, 3));
    EXPECT_EQ(fader->CanvasGroup()->Alpha(), 0.0f);
}

TEST_F(StartupViewsTest, FaderBlocksClicksToTheViewsBelowWhileOpen) {
    ASSERT_NE(ui->Open("Under"), nullptr);
    Step();
    EXPECT_TRUE(Driver().CanPress(Driver().Find("Under/Button")));
    auto* fader = ui->Open<Corvane::FaderMenu>("FaderMenu");
    // Skips the fade so that the fader is at its full effect for the press check.
    fader->FadeInImmediately();
    Step();
    // The refusal is compared, not just the failed press, because a missing or disabled button
    // would also refuse.
    EXPECT_EQ(Driver().CanPress(Driver().Find("Under/Button")).refusal, engine::UiRefusal::Covered);
    ui->Close(fader);
    Step();
    EXPECT_TRUE(Driver().CanPress(Driver().Find("Under/Button")));
}

}  // namespace
