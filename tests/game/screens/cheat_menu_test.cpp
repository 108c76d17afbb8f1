/*
 * Drives the cheat panel and checks its effect on the profile and on the open views. Coin buttons
 * are pressed through the UI driver, which respects what can be hit on screen, while level buttons
 * are fired through their onClick directly, so those tests need not show the panel first. Level
 * changes depend on "MainMenu" being open, so the tests open it themselves.
 */
#include "game/screens/cheat_menu.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/rect_transform_extension.h"
#include "framework/ui/ui_manager.h"
#include "game/app/main_manager.h"
#include "game/app/startup_view_templates.h"
#include "game/profile/user_data.h"
#include "tests/support/ui_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The cheat panel over the view manager, the profile and the app-root manager (its launch off),
// with a plain "MainMenu".
class CheatMenuTest : public testing_support::UiFixture {
protected:
    CheatMenuTest() {
        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
        ui = root->AddComponent<Mosskit::UIManager>();
        profile = Spawn<Corvane::UserData>("UserData");
        // Switched off before the first Step, so that the manager does not begin its own launch
        // during the test.
        Spawn<Corvane::MainManager>("MainManager")->_launchOnStart = false;
        Corvane::RegisterStartupViewTemplates();
        // A bare full-screen view on the Menu layer stands in for the real menu, since the tests
        // need no more than a view open under this identifier.
        engine::Resources::RegisterTemplate<engine::RectTransform>("UI/MainMenu", [](engine::GameObject& view,
                                                                                     const nlohmann::json&) {
            Mosskit::RectTransformExtension::StretchFullParent(*static_cast<engine::RectTransform*>(view.transform()));
            view.AddComponent<Mosskit::BaseUIView>()->_uiLayer = Mosskit::EUILayer::Menu;
        });
        menu = ui->Open<Corvane::CheatMenu>("CheatMenu");
        Step();
    }

    bool IsShown(const std::string& identifier) const {
        Mosskit::BaseUIView* view = nullptr;
        return ui->IsSpecificViewShown(identifier, view);
    }

    Mosskit::UIManager* ui = nullptr;
    Corvane::UserData* profile = nullptr;
    Corvane::CheatMenu* menu = nullptr;
};

TEST_F(CheatMenuTest, PanelStartsHiddenAndTheToggleShowsIt) {
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->_cheatGroup->Alpha(), 0.0f);
    EXPECT_FALSE(menu->_cheatGroup->blocksRaycasts);
    // The hidden panel still exists and its button can be found; it cannot be pressed because the
    // group lets raycasts through.
    EXPECT_FALSE(Driver().CanPress(Driver().Find("CheatMenu/Panel/CoinUp")));

    ASSERT_TRUE(Driver().Click("CheatMenu/Toggle"));
    EXPECT_EQ(menu->_cheatGroup->Alpha(), 1.0f);
    ASSERT_TRUE(Driver().Click("CheatMenu/Panel/CoinUp"));
    EXPECT_EQ(profile->Currency(), 100);
    EXPECT_EQ(profile->DisplayCurrency(), 100);
    ASSERT_TRUE(Driver().Click("CheatMenu/Panel/CoinDown"));
    EXPECT_EQ(profile->Currency(), 0);
}

TEST_F(CheatMenuTest, LevelButtonsActOnlyWhileTheMainMenuIsOpen) {
    profile->SetLevelIndex(2);
    // The same call is made twice, first without and then with the menu open: the index stays at
    // 2, then goes to 3.
    menu->_increaseLevelButton->onClick();
    EXPECT_EQ(profile->LevelIndex(), 2);
    EXPECT_FALSE(IsShown("FaderMenu"));

    ui->Open("MainMenu");
    menu->_increaseLevelButton->onClick();
    EXPECT_EQ(profile->LevelIndex(), 3);
    EXPECT_TRUE(IsShown("FaderMenu"));  // the level is loaded again
}

// Each case starts from index 7, a value none of the inputs would produce, so 7 afterwards means
// the input was refused. Typing "5" gives 5 - 1 = 4.
TEST_F(CheatMenuTest, SetLevelTakesTheOneBasedNumberTyped) {
    struct Case {
        const char* typed;
        int32_t levelIndex;
        const char* why;
    } cases[] = {{"5", 4, "level 5 is index 4"}, {"0", 7, "no level 0"}, {"x2", 7, "not a number"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        profile->SetLevelIndex(7);
        ui->Open("MainMenu");
        menu->_levelInputField->SetText(c.typed);
        menu->_setLevelButton->onClick();
        EXPECT_EQ(profile->LevelIndex(), c.levelIndex);
        // Closes the menu so that the next case opens it afresh.
        ui->CloseAll("MainMenu");
    }
}

TEST_F(CheatMenuTest, LevelDownStopsAtTheFirstLevel) {
    ui->Open("MainMenu");
    profile->SetLevelIndex(0);
    // One step down from index 0 would be -1, so the press must leave the index alone.
    menu->_decreaseLevelButton->onClick();
    EXPECT_EQ(profile->LevelIndex(), 0);
}

}  // namespace
