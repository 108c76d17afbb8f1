/*
 * Drives the shop popup with simulated presses and drags, then checks both the profile's values
 * and what is on screen. The tests set level, progress and money in the profile and then open the
 * shop, which shows the state it finds there. Money purchases are finished when the click returns,
 * while gem and video purchases run over several frames, need a login beforehand and are waited
 * for. Upgrade levels count from 1 and tank indices and cards from 0, so reaching level 2 unlocks
 * Card1 and equips index 1.
 */
#include "game/screens/shop_popup.h"

#include "engine/core/transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/level/game_info.h"
#include "game/profile/user_data.h"
#include "game/screens/shop_tank_tab.h"
#include "tests/game/screens/shop_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Corvane::ETutorialState;
using Corvane::UserData;
using shop_testing::kTankCards;

class ShopPopupTest : public shop_testing::ShopFixture {
protected:
    // Builds the path of a part of a tank card: Card(0, "Lock") gives
    // "ShopPopup/TankTab/Scroll/Viewport/Content/Card0/Lock".
    std::string Card(int i, const char* part) {
        return std::string(kTankCards) + "Card" + std::to_string(i) + "/" + part;
    }
    // Needs the object and its parents to be active, so a part of a hidden tab counts as not
    // shown. A path that finds nothing also gives false, so a renamed widget satisfies
    // EXPECT_FALSE just as a hidden one does.
    bool Shown(const std::string& path) {
        engine::GameObject* object = Driver().Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Counts the active pips by name, Pip0 to Pip9, which stand for the ten steps of a level.
    int PipsShown() {
        int shown = 0;
        for (int i = 0; i < 10; ++i) shown += Shown("ShopPopup/Pips/Pip" + std::to_string(i)) ? 1 : 0;
        return shown;
    }
    // A touch that goes down at `from`, moves to `to` in five even steps and lifts there.
    void DragAcross(engine::Vector2 from, engine::Vector2 to) {
        Driver().PointerDownAt(from);
        // Starting at i = 1 skips the point already pressed, and i = 5 lands exactly on `to`. A
        // drag from x = 400 to 600 moves through 440, 480, 520, 560 and 600.
        for (int i = 1; i <= 5; ++i) Driver().PointerMoveTo(from + (to - from) * (static_cast<float>(i) / 5.0f));
        Driver().PointerUpAt(to);
    }
    Corvane::TankTabUI* TankTab() { return Driver().Find("ShopPopup/TankTab")->GetComponent<Corvane::TankTabUI>(); }
};

TEST_F(ShopPopupTest, FreshProfileShowsLevelOneNoStepsAndOnlyTheFirstTankUnlockedAndEquipped) {
    OpenShop();

    EXPECT_TRUE(ScreenShows("TankName: Label \"Scout\""));
    EXPECT_TRUE(ScreenShows("UpgradeLevel: Label \"Level 1\""));
    EXPECT_TRUE(ScreenShows("Progress: Label \"0/10\""));
    EXPECT_EQ(PipsShown(), 0);
    EXPECT_FALSE(Shown(Card(0, "Lock")));
    EXPECT_TRUE(Shown(Card(0, "Equipped")));
    EXPECT_TRUE(ScreenShows("Level: Label \"LV 1\""));
    // Cards 1 to 5 are the rest of the six models. The trace names the card in a failure message.
    for (int i = 1; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Shown(Card(i, "Lock")));
        EXPECT_FALSE(Shown(Card(i, "Equipped")));
    }
}

TEST_F(ShopPopupTest, TabsShowOnePageAndTheChoiceStaysForTheNextOpening) {
    OpenShop();
    EXPECT_TRUE(Shown("ShopPopup/TankTab"));
    EXPECT_TRUE(Shown("ShopPopup/TankTabButton/Selected"));

    Click("ShopPopup/DecalTabButton");
    EXPECT_FALSE(Shown("ShopPopup/TankTab"));
    EXPECT_FALSE(Shown("ShopPopup/PaintTab"));
    EXPECT_TRUE(Shown("ShopPopup/DecalTab"));
    EXPECT_TRUE(Shown("ShopPopup/DecalTabButton/Selected"));
    EXPECT_FALSE(Shown("ShopPopup/TankTabButton/Selected"));

    Click("ShopPopup/BackButton");
    EXPECT_FALSE(IsShown("ShopPopup"));
    // The reopened popup must come up on the decal page, not on the tank page a first opening
    // shows.
    OpenShop();
    EXPECT_TRUE(Shown("ShopPopup/DecalTab"));
}

TEST_F(ShopPopupTest, ExactMoneyBuysAStepLeavingNoneAndOneLessOffersTheVideo) {
    // Exactly the price of a fresh profile's first step, to test the boundary where the money is
    // just enough.
    profile->AddCurrency(199);
    OpenShop();
    EXPECT_TRUE(ScreenShows("Price: Label \"199\""));
    EXPECT_TRUE(Shown("ShopPopup/TankTab/UpgradeButton/MoneyIcon"));
    EXPECT_FALSE(Shown("ShopPopup/TankTab/UpgradeButton/GemIcon"));
    EXPECT_FALSE(Shown("ShopPopup/TankTab/UpgradeAdsButton"));

    Click("ShopPopup/TankTab/UpgradeButton");

    EXPECT_EQ(profile->Currency(), 0);
    // The shown money must drop together with the saved money, without a count down that would
    // need further frames.
    EXPECT_EQ(profile->DisplayCurrency(), 0);
    EXPECT_EQ(profile->UpgradeProgress(), 1);
    EXPECT_TRUE(ScreenShows("Progress: Label \"1/10\""));
    EXPECT_EQ(PipsShown(), 1);
    EXPECT_TRUE(Shown("ShopPopup/TankTab/UpgradeAdsButton"));
    EXPECT_FALSE(Shown("ShopPopup/TankTab/UpgradeButton"));

    // From a balance of 0 this gives 198, one less than the sum that paid for the first step, so
    // the video offer must stay in place of the money button.
    profile->AddCurrency(198);
    Step();
    EXPECT_FALSE(Shown("ShopPopup/TankTab/UpgradeButton"));
    EXPECT_TRUE(Shown("ShopPopup/TankTab/UpgradeAdsButton"));
}

TEST_F(ShopPopupTest, VideoBuysAStepWhenTheMoneyIsShort) {
    // The video has to be loaded before the shop opens. No money is added, so the balance of 0 is
    // what brings up the video button.
    StartWithAVideo();
    OpenShop();

    Click("ShopPopup/TankTab/UpgradeAdsButton");
    WaitForTheCircleToClose();

    EXPECT_EQ(profile->UpgradeProgress(), 1);
    EXPECT_EQ(profile->Currency(), 0);
}

TEST_F(ShopPopupTest, TenthStepUnlocksAndEquipsTheNextModel) {
    // Nine of ten steps are done, so the next purchase completes the level: progress goes from 9
    // back to 0, the level from 1 to 2 and the tank index from 0 to 1.
    profile->SetUpgradeProgress(9);
    profile->AddCurrency(2500);  // the second model's promotion price
    OpenShop();
    EXPECT_EQ(PipsShown(), 9);

    Click("ShopPopup/TankTab/UpgradeButton");

    EXPECT_EQ(profile->UpgradeLevel(), 2);
    EXPECT_EQ(profile->UpgradeProgress(), 0);
    EXPECT_EQ(profile->TankIndex(), 1);
    EXPECT_TRUE(ScreenShows("UpgradeLevel: Label \"Level 2\""));
    EXPECT_TRUE(ScreenShows("TankName: Label \"Ranger\""));
    EXPECT_EQ(PipsShown(), 0);
    EXPECT_FALSE(Shown(Card(1, "Lock")));
    EXPECT_TRUE(Shown(Card(1, "Equipped")));
    EXPECT_FALSE(Shown(Card(0, "Equipped")));
    // The new model must also reach the preview stage, not just the profile and the cards.
    EXPECT_EQ(preview->CurrentTankIndex(), 1);
    EXPECT_TRUE(ScreenShows("Picture: Label \"Tank_Ranger(Clone) scale 0.95 turn 0.00"));
}

// Card 3 lies past the viewport's middle: the row scrolls to centre it.
TEST_F(ShopPopupTest, TenthStepScrollsTheRowToTheModelJustUnlocked) {
    // Level 3 with nine steps leads to level 4, whose model is index 3 and therefore Card3.
    profile->SetUpgradeLevel(3);
    profile->SetUpgradeProgress(9);
    profile->AddCurrency(9000);  // the fourth model's promotion price
    OpenShop();
    auto* scroll = Driver().Find("ShopPopup/TankTab/Scroll")->GetComponent<engine::ScrollRect>();
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);

    Click("ShopPopup/TankTab/UpgradeButton");

    EXPECT_EQ(profile->TankIndex(), 3);
    EXPECT_GT(scroll->HorizontalNormalizedPosition(), 0.0f);
    // A scroll position above 0 shows only that the row moved. This press check shows that it
    // moved far enough to bring the card within reach.
    EXPECT_TRUE(CanPress(std::string(kTankCards) + "Card3"));
}

// The third model's promotion is priced in gems: the upgrade button is offered whatever the money.
TEST_F(ShopPopupTest, GemPricedStepIsPaidWithGems) {
    ASSERT_TRUE(LogInThroughBridge());
    // Level 2 with nine steps puts the third model's promotion next.
    profile->SetUpgradeLevel(2);
    profile->SetUpgradeProgress(9);
    OpenShop();
    EXPECT_TRUE(ScreenShows("Price: Label \"30\""));
    EXPECT_TRUE(Shown("ShopPopup/TankTab/UpgradeButton/GemIcon"));
    EXPECT_FALSE(Shown("ShopPopup/TankTab/UpgradeButton/MoneyIcon"));
    EXPECT_FALSE(Shown("ShopPopup/TankTab/UpgradeAdsButton"));

    Click("ShopPopup/TankTab/UpgradeButton");
    // The gem payment is answered some frames after the click. Waiting for the level and for the
    // loading circle to close makes sure that the whole exchange is over before the balance is
    // read.
    EXPECT_TRUE(
        StepVirtualUntil([this] { return profile->UpgradeLevel() == 3 && !IsShown("LoadingCircleMenu"); }, 30.0));

    EXPECT_EQ(adapter->Gem(), kStartGems - 30);
    EXPECT_EQ(profile->TankIndex(), 2);
    EXPECT_TRUE(ScreenShows("TankName: Label \"Bulwark\""));
}

TEST_F(ShopPopupTest, GemShortfallOpensTheFreeRewardPopupAndBuysNothing) {
    ASSERT_TRUE(LogInThroughBridge());
    // One gem short of the price of 30.
    adapter->SetGem(29);
    profile->SetUpgradeLevel(2);
    profile->SetUpgradeProgress(9);
    OpenShop();

    Click("ShopPopup/TankTab/UpgradeButton");
    Step();

    EXPECT_TRUE(IsShown("FreeRewardPopup"));
    EXPECT_EQ(profile->UpgradeProgress(), 9);
    // The log shows that the spending was not even requested. Unchanged progress alone would not
    // rule out gems being taken.
    EXPECT_FALSE(log().Contains("UseGem 30"));
}

TEST_F(ShopPopupTest, LastModelUnlockedOffersNoUpgrade) {
    // Level 6 matches the last of the six cards, so there is no next model to work towards. The
    // large balance rules out lack of money as the reason for the missing buttons.
    profile->SetUpgradeLevel(6);
    profile->AddCurrency(100000);
    OpenShop();

    EXPECT_FALSE(Shown("ShopPopup/TankTab/UpgradeButton"));
    EXPECT_FALSE(Shown("ShopPopup/TankTab/UpgradeAdsButton"));
}

TEST_F(ShopPopupTest, UnlockedCardEquipsSilentlyAndALockedOneDoesNothing) {
    profile->SetUpgradeLevel(2);
    OpenShop();
    // Taken after opening, so that the comparison at the end covers the two card presses and
    // nothing earlier.
    const int clicks = Clicks();

    Click(std::string(kTankCards) + "Card1");
    EXPECT_EQ(profile->TankIndex(), 1);
    EXPECT_TRUE(ScreenShows("TankName: Label \"Ranger\""));
    // At level 2 the unlocked cards are 0 and 1, so Card2 is the first locked one and must leave
    // index 1 equipped.
    Click(std::string(kTankCards) + "Card2");
    EXPECT_EQ(profile->TankIndex(), 1);

    EXPECT_EQ(Clicks(), clicks);
}

TEST_F(ShopPopupTest, UpgradeTutorialHoldsTheShopOpenUntilAStepIsBought) {
    profile->SetTutorialState(ETutorialState::Upgrade);
    // Enough for one step, which is the way out of the tutorial tested below.
    profile->AddCurrency(199);
    OpenShop();
    const int clicks = Clicks();

    Click("ShopPopup/BackButton");
    EXPECT_TRUE(IsShown("ShopPopup"));
    EXPECT_EQ(Clicks(), clicks);

    Click("ShopPopup/TankTab/UpgradeButton");
    // Buying the step completes the tutorial, and that is what lets the same back button close the
    // shop afterwards.
    EXPECT_EQ(profile->TutorialState(), ETutorialState::Complete);
    Click("ShopPopup/BackButton");
    EXPECT_FALSE(IsShown("ShopPopup"));
}

TEST_F(ShopPopupTest, ClosingHidesThePreviewAndReopeningShowsTheEquippedTank) {
    OpenShop();
    EXPECT_TRUE(ScreenShows("Picture: Label \"Tank_Scout(Clone) scale 1.00 turn 0.00"));
    Click("ShopPopup/BackButton");
    EXPECT_TRUE(preview->Picture().empty());

    // Changed while the shop is closed, so the reopened popup has to read the profile afresh and
    // cannot rely on what it showed last.
    profile->SetUpgradeLevel(3);
    profile->SetTankIndex(2);
    OpenShop();
    EXPECT_TRUE(ScreenShows("Picture: Label \"Tank_Bulwark(Clone) scale 0.90 turn 0.00"));
}

TEST_F(ShopPopupTest, DraggingThePreviewTurnsTheModelEachWay) {
    OpenShop();
    const engine::Vector2 centre{400.0f, 400.0f};  // the area's centre on the 1920 x 1080 screen

    DragAcross(centre, centre + engine::Vector2(200.0f, 0.0f));
    const float right = preview->CurrentVisual()->LocalEulerAngles().y;
    // Angles read back from 0 up to 360, so a value below 180 means a turn in the positive
    // direction.
    EXPECT_GT(right, 0.0f);
    EXPECT_LT(right, 180.0f);
    // Twice as long as the first drag, to undo its turn and carry the model past zero. A turn of
    // -30 degrees, for example, reads back as 330, hence the check for more than 180.
    DragAcross(centre, centre - engine::Vector2(400.0f, 0.0f));
    EXPECT_GT(preview->CurrentVisual()->LocalEulerAngles().y, 180.0f);
}

// Cards bind at the tab's wake and again at each of its enables; each must stay subscribed once.
TEST_F(ShopPopupTest, CardsStaySubscribedOnceHoweverOftenTheirTabIsShown) {
    OpenShop();
    // Counted with the shop open and its cards bound, the same state in which the counts are
    // compared after the loop.
    const size_t levelHandlers = UserData::OnUpgradeLevelChanged.Count();
    const size_t tankHandlers = UserData::OnTankIndexChanged.Count();
    const size_t paintHandlers = UserData::OnTankColorIndexChanged.Count();

    // Each round hides and shows the tank tab and then closes and reopens the shop. A subscription
    // added twice or not removed would raise the counts with every round.
    for (int i = 0; i < 3; ++i) {
        Click("ShopPopup/PaintTabButton");
        Click("ShopPopup/TankTabButton");
        Click("ShopPopup/BackButton");
        OpenShop();
    }

    EXPECT_EQ(UserData::OnUpgradeLevelChanged.Count(), levelHandlers);
    EXPECT_EQ(UserData::OnTankIndexChanged.Count(), tankHandlers);
    EXPECT_EQ(UserData::OnTankColorIndexChanged.Count(), paintHandlers);
}

TEST_F(ShopPopupTest, ClosingTheShopLeavesNoCardSubscribed) {
    // The events are shared by the whole program and may have other subscribers, so the test
    // compares with the count before opening instead of with 0.
    const size_t before = UserData::OnTankIndexChanged.Count();
    OpenShop();
    Click("ShopPopup/BackButton");
    EXPECT_EQ(UserData::OnTankIndexChanged.Count(), before);
}

TEST_F(ShopPopupTest, ShippedTablesLetTheFirstLevelsRewardPayTheFirstStep) {
    const auto& tanks = *Corvane::MainManager::I()->PlayerTankConfig();
    // Must stop the test on failure, because the next line reads entry 1.
    ASSERT_GT(tanks.Datas().size(), 1u);
    // A step is priced by the model it leads to, so the first step of a fresh profile takes its
    // price from entry 1, step 0.
    const Corvane::PriceData first = tanks.Datas()[1].GetUpgradePrice(0);
    EXPECT_EQ(first.currencyType, Corvane::ECurrencyType::Money);
    EXPECT_LE(first.amount, Corvane::GameInfo::GetReward(0));
}

}  // namespace
