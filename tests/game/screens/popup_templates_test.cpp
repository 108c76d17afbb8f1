/*
 * Opens each popup template by name and checks its layer, its destroy flag, its full-screen size
 * and whether presses get past it. A full-screen button on the menu layer acts as the probe: a
 * click aimed at it arrives only if the open view lets it through. One view is open at a time,
 * since each row closes its own before the next.
 */
#include "game/screens/popup_templates.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/rect_transform_extension.h"
#include "tests/game/screens/popup_fixture.h"
#include "tests/support/world_fixture.h"

#include <gtest/gtest.h>

namespace {

using Mosskit::EUILayer;

// A full-screen button in the menu layer, under every popup.
class PopupTemplatesTest : public popup_testing::WithPopups<testing_support::WorldFixture> {
protected:
    PopupTemplatesTest() {
        // The root's children are the layers, indexed by the enum's value, so the manager must
        // have built them before this runs.
        engine::Transform* menuLayer = ui->gameObject()->ChildAt(static_cast<size_t>(EUILayer::Menu))->transform();
        below = engine::GameObject::CreateWith<engine::RectTransform>("Below", menuLayer);
        Mosskit::RectTransformExtension::StretchFullParent(*static_cast<engine::RectTransform*>(below->transform()));
        below->AddComponent<engine::Image>();
        below->AddComponent<engine::Button>()->onClick.Add([this] { ++belowClicks; });
    }

    engine::GameObject* below = nullptr;
    int belowClicks = 0;
};

TEST_F(PopupTemplatesTest, EachViewOpensOnItsLayerAndOnlyTheTutorialLetsPressesThrough) {
    const struct {
        const char* identifier;
        EUILayer layer;
        bool canDestroy;
        bool passesPresses;
    } cases[] = {
        {"FreeRewardPopup", EUILayer::Popup, false, false},
        {"SettingsPopup", EUILayer::Popup, false, false},
        {"TutorialPopup", EUILayer::AlwaysOnTop, true, true},
        {"DialogPopup", EUILayer::Popup, false, false},
        {"LoadingCircleMenu", EUILayer::Popup, false, false},
        {"LoadingCircleConnectionMenu", EUILayer::AlwaysOnTop, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        Mosskit::BaseUIView* view = ui->Open(c.identifier);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->UILayer(), c.layer);
        EXPECT_EQ(view->CanDestroy(), c.canDestroy);
        // The view fills the screen.
        const engine::Rect rect = static_cast<engine::RectTransform*>(view->transform())->WorldRect();
        EXPECT_EQ(rect.width, 1920.0f);
        EXPECT_EQ(rect.height, 1080.0f);

        const int clicksBefore = belowClicks;
        // The driver's result tells whether the press arrived and the counter whether the button
        // acted on it, so both have to agree.
        const engine::UiActionResult press = Driver().Click(below);
        EXPECT_EQ(press.ok, c.passesPresses) << press.text;
        EXPECT_EQ(belowClicks, clicksBefore + (c.passesPresses ? 1 : 0));
        // A view left open would still cover the button when the tutorial's row expects its press
        // to pass.
        ui->Close(view);
    }
    EXPECT_TRUE(log().Messages(engine::LogLevel::Error).empty());
}

}  // namespace
