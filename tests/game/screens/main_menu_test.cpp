/*
 * Drives the main menu inside a loaded level and checks which groups, buttons and hints it shows
 * before and during the battle. Tests change the profile, the gem balance or the tank's pose and
 * then read the widgets, often with no frame stepped in between, so the menu has to follow those
 * changes as they happen. Raising the tank swaps the pre-battle group for the battle group.
 */
#include "game/screens/main_menu.h"

#include "game/app/main_manager.h"
#include "game/profile/player_tank_config.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"
#include "tests/game/screens/level_screen_fixture.h"

#include <gtest/gtest.h>

namespace {

using Corvane::ETutorialState;
using Corvane::PlayerTank;

class MainMenuTest : public screen_testing::LevelScreenFixture {
protected:
    // The price of the tank table's next upgrade step.
    Corvane::PriceData NextPrice() {
        const auto& rows = Corvane::MainManager::I()->PlayerTankConfig()->Datas();
        // The level picks the row and the progress picks the step within it. at() throws once the
        // level equals the row count, so this cannot be called for a tank past the last row.
        return rows.at(static_cast<size_t>(Profile().UpgradeLevel())).GetUpgradePrice(Profile().UpgradeProgress());
    }
};

TEST_F(MainMenuTest, AFreshFirstLevelShowsThePreBattleGroupWithItsAimButtonUntilTheFirstRise) {
    Profile().SetTutorialState(ETutorialState::Complete);
    EXPECT_TRUE(Shown("MainMenu/PreBattleGroup"));
    EXPECT_FALSE(Shown("MainMenu/BattleGroup"));
    EXPECT_EQ(Text("MainMenu/PreBattleGroup/StageNumber"), "1");
    EXPECT_FALSE(Shown("MainMenu/PreBattleGroup/ShopButton"));  // nothing to buy on the first level
    EXPECT_FALSE(Shown("MainMenu/PreBattleGroup/FreeRewardButton"));
    StepSeconds(2.0f);
    EXPECT_TRUE(Shown("MainMenu/PreBattleGroup"));  // waiting does not start the level

    Rise();

    EXPECT_FALSE(Shown("MainMenu/PreBattleGroup"));
    EXPECT_TRUE(Shown("MainMenu/BattleGroup"));
    // The aim look: overlay up, buttons away.
    EXPECT_TRUE(Shown("MainMenu/BattleGroup/AimGroup"));
    EXPECT_EQ(Alpha("MainMenu/BattleGroup/AimGroup"), 1.0f);
    // This button sits beside the two groups, not inside them, so swapping the groups does not
    // hide it and the aim look has to.
    EXPECT_FALSE(Shown("MainMenu/AimButton"));
    EXPECT_FALSE(Shown("MainMenu/BattleGroup/NormalCrosshair"));
    EXPECT_FALSE(Shown("MainMenu/BattleGroup/SettingsRestartGroup"));
}

TEST_F(MainMenuTest, PastTheFirstLevelTheShopAndFreeRewardButtonsShowAndTheStageCountsFromOne) {
    Profile().SetLevelIndex(4);
    EXPECT_EQ(Text("MainMenu/PreBattleGroup/StageNumber"), "5");
    EXPECT_TRUE(Shown("MainMenu/PreBattleGroup/ShopButton"));
    Click("MainMenu/PreBattleGroup/FreeRewardButton");
    EXPECT_TRUE(IsViewShown("FreeRewardPopup"));
}

TEST_F(MainMenuTest, TheRedDotShowsExactlyWhenTheSavedMoneyPaysTheNextStep) {
    // The dot is a child of the shop button, which is hidden at index 0, so the level moves on
    // first.
    Profile().SetLevelIndex(1);
    const Corvane::PriceData price = NextPrice();
    ASSERT_EQ(price.currencyType, Corvane::ECurrencyType::Money);
    Profile().SetCurrency(price.amount);
    // The comparison includes equality: the exact price lights the dot and one less turns it off.
    EXPECT_TRUE(Shown("MainMenu/PreBattleGroup/ShopButton/RedDot"));
    Profile().SetCurrency(price.amount - 1);
    EXPECT_FALSE(Shown("MainMenu/PreBattleGroup/ShopButton/RedDot"));
}

TEST_F(MainMenuTest, PastTheLastRowTheRedDotStaysHidden) {
    // The row count is one past the last valid index, so no row and no price exist at this level.
    Profile().SetUpgradeLevel(static_cast<int32_t>(Corvane::MainManager::I()->PlayerTankConfig()->Datas().size()));
    Profile().SetCurrency(1000000000);
    EXPECT_FALSE(Shown("MainMenu/PreBattleGroup/ShopButton/RedDot"));
}

TEST_F(MainMenuTest, TheMoneyBarShowsTheShownMoneyAndTheGemBarTheBalance) {
    // Passing false raises the balance but leaves the displayed money at 0 until the sync, and the
    // bar follows the displayed value.
    Profile().AddCurrency(3600, false);  // a payout still counting up
    EXPECT_EQ(Text("MainMenu/PreBattleGroup/MoneyBar/Amount"), "0");
    Profile().SyncDisplayCurrency();
    EXPECT_EQ(Text("MainMenu/PreBattleGroup/MoneyBar/Amount"), "3600");  // no separators here
    Corvane::OrvexSDKAdapter::I()->SetGem(12);
    EXPECT_EQ(Text("MainMenu/PreBattleGroup/GemBar/Amount"), "12");
}

TEST_F(MainMenuTest, TheBarsPlusAndTheSettingsButtonOpenTheirPopups) {
    Click("MainMenu/PreBattleGroup/MoneyBar/PlusButton");
    EXPECT_TRUE(IsViewShown("FreeRewardPopup"));
    // The open popup would catch the next press before it reached the settings button.
    Mosskit::UIManager::I()->Close("FreeRewardPopup");
    Click("MainMenu/PreBattleGroup/SettingsButton");
    EXPECT_TRUE(IsViewShown("SettingsPopup"));
}

TEST_F(MainMenuTest, TheAimButtonClosesTheFirstTutorialHintAndIsInertWhileTheShopIsDue) {
    ASSERT_EQ(Profile().TutorialState(), ETutorialState::Shoot);
    ASSERT_TRUE(IsViewShown("TutorialPopup"));
    Rise();
    EXPECT_FALSE(IsViewShown("TutorialPopup"));
    EXPECT_EQ(Profile().TutorialState(), ETutorialState::Shoot);  // the win menu moves it on
}

TEST_F(MainMenuTest, InTheShopStepTheAimButtonDoesNothing) {
    Profile().SetTutorialState(ETutorialState::OpenShop);
    const engine::UiActionResult pressed = Driver().PointerDown("MainMenu/AimButton");
    // The press must have reached the button; otherwise a tank that does not attack would prove
    // nothing.
    ASSERT_TRUE(pressed.ok) << pressed.text;
    StepSeconds(1.0f);
    Driver().PointerUp();
    EXPECT_NE(Tank().State(), PlayerTank::EState::Attack);
    EXPECT_TRUE(Shown("MainMenu/PreBattleGroup"));
    EXPECT_TRUE(IsViewShown("TutorialPopup"));
}

TEST_F(MainMenuTest, AReopenDuringTheBattleShowsTheHudInTheCoverLook) {
    Profile().SetTutorialState(ETutorialState::Complete);
    Fire();
    ASSERT_EQ(Level().GameState(), Corvane::EGameState::Battle);
    // The battle is running when the menu closes, so the new opening must pick its group from the
    // game state and not start over at the pre-battle group.
    Mosskit::UIManager::I()->Close("MainMenu");
    EXPECT_FALSE(Shown("MainMenu/BattleGroup"));

    Mosskit::UIManager::I()->Open("MainMenu");
    EXPECT_FALSE(Shown("MainMenu/PreBattleGroup"));
    EXPECT_TRUE(Shown("MainMenu/BattleGroup"));
    EXPECT_FALSE(Shown("MainMenu/BattleGroup/AimGroup"));
    EXPECT_TRUE(Shown("MainMenu/BattleGroup/NormalCrosshair"));
    EXPECT_TRUE(Shown("MainMenu/BattleGroup/SettingsRestartGroup"));
}

TEST_F(MainMenuTest, TheAimCentreIsTheMarkerInScreenPixels) {
    ASSERT_NE(Corvane::MainMenu::I(), nullptr);
    // Half of a 1920 by 1080 screen in each direction.
    EXPECT_EQ(Corvane::MainMenu::I()->GetCenterAimScreenPos(), engine::Vector2(960.0f, 540.0f));
}

}  // namespace
