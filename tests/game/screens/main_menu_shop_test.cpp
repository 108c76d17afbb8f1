// The shop as a player reaches it from a level's main menu before the battle: the tutorial's shop
// steps, and a promotion that puts the new model into the level.
#include "engine/core/transform.h"
#include "game/app/main_manager.h"
#include "game/level/game_info.h"
#include "game/profile/player_tank_config.h"
#include "tests/game/screens/level_screen_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::ETutorialState;
using Corvane::PlayerTank;

constexpr const char* kShopButton = "MainMenu/PreBattleGroup/ShopButton";
constexpr const char* kUpgradeButton = "ShopPopup/TankTab/UpgradeButton";
constexpr const char* kBackButton = "ShopPopup/BackButton";

// The second level as the first win leaves the profile: its reward saved and the tutorial at the
// shop.
class MainMenuShopTest : public screen_testing::LevelScreenFixture {
protected:
    MainMenuShopTest()
        : LevelScreenFixture([] {
              Corvane::UserData& profile = *Corvane::UserData::I();
              profile.SetLevelIndex(1);
              profile.AddCurrency(Corvane::GameInfo::GetReward(0));
              profile.SetTutorialState(ETutorialState::OpenShop);
          }) {}

    // The tutorial hints on screen, in template order.
    std::vector<std::string> ShownHints() {
        std::vector<std::string> shown;
        for (const char* hint : {"Shoot", "OpenShop", "Upgrade"})
            if (Shown(std::string("TutorialPopup/") + hint)) shown.push_back(hint);
        return shown;
    }
    // The price of the step the shop offers next.
    Corvane::PriceData NextPrice() {
        const auto& rows = Corvane::MainManager::I()->PlayerTankConfig()->Datas();
        return rows.at(static_cast<size_t>(Profile().UpgradeLevel())).GetUpgradePrice(Profile().UpgradeProgress());
    }
};

TEST_F(MainMenuShopTest, TheShopStepsOfTheTutorialRunFromOpeningTheShopToTheFirstStepBought) {
    ASSERT_TRUE(IsViewShown("TutorialPopup"));
    EXPECT_EQ(ShownHints(), std::vector<std::string>{"OpenShop"});
    const int32_t money = Profile().Currency();
    const Corvane::PriceData price = NextPrice();
    ASSERT_EQ(price.currencyType, Corvane::ECurrencyType::Money);

    Click(kShopButton);
    EXPECT_TRUE(IsViewShown("ShopPopup"));
    EXPECT_EQ(Profile().TutorialState(), ETutorialState::Upgrade);
    EXPECT_TRUE(IsViewShown("TutorialPopup"));
    EXPECT_EQ(ShownHints(), std::vector<std::string>{"Upgrade"});
    Click(kBackButton);
    EXPECT_TRUE(IsViewShown("ShopPopup"));  // held open until a step is bought

    Click(kUpgradeButton);
    EXPECT_EQ(Profile().TutorialState(), ETutorialState::Complete);
    EXPECT_EQ(Profile().UpgradeProgress(), 1);
    EXPECT_EQ(Profile().Currency(), money - price.amount);
    EXPECT_FALSE(IsViewShown("TutorialPopup"));
    Step();
    EXPECT_EQ(Find("TutorialPopup"), nullptr);  // destroyed, never to be opened again

    Click(kBackButton);
    EXPECT_FALSE(IsViewShown("ShopPopup"));
    Rise();  // the aim button works again
}

TEST_F(MainMenuShopTest, TheTenthStepEquipsTheNextModelWhichReplacesTheLevelsTankWhenTheShopCloses) {
    Profile().SetTutorialState(ETutorialState::Complete);
    Profile().SetUpgradeProgress(9);
    const Corvane::PriceData promotion = NextPrice();
    ASSERT_EQ(promotion.currencyType, Corvane::ECurrencyType::Money);
    Profile().SetCurrency(promotion.amount);
    const engine::Ref<PlayerTank> scout(&Tank());
    const engine::Vector3 position = scout->transform()->Position();

    Click(kShopButton);
    Click(kUpgradeButton);
    EXPECT_EQ(Profile().UpgradeLevel(), 2);
    EXPECT_EQ(Profile().UpgradeProgress(), 0);
    EXPECT_EQ(Profile().TankIndex(), 1);
    EXPECT_EQ(Profile().Currency(), 0);
    StepSeconds(0.5f);
    EXPECT_EQ(PlayerTank::I(), scout.Get());  // the level keeps its tank while the shop is open

    Click(kBackButton);
    ASSERT_TRUE(StepUntil([] { return PlayerTank::I() != nullptr && PlayerTank::I()->TankIndex() == 1; }, 3));
    EXPECT_FALSE(scout);
    EXPECT_EQ(world().FindObjectsOfType<PlayerTank>().size(), 1u);
    EXPECT_EQ(Tank().transform()->Position(), position);
    EXPECT_EQ(Level().Tank(), &Tank());
    Rise();  // the new model takes the aim button
}

}  // namespace
