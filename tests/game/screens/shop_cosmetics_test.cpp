/*
 * Runs the shop's paint and decal tabs through purchases, selections and refusals. Both pages
 * share the same steps: a Page record holds the tab button, the card path and a flag that picks
 * the matching profile calls, so a loop can repeat a test for each. A purchase needs a login and
 * enough gems in the adapter, runs behind a loading circle, and ends with the item unlocked and
 * equipped in the profile.
 */
#include "game/profile/user_data.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"
#include "game/screens/shop_cosmetic_tabs.h"
#include "tests/game/screens/shop_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using shop_testing::kDecalCards;
using shop_testing::kPaintCards;

// Paints and decals, each page through its own tab button.
class ShopCosmeticsTest : public shop_testing::ShopFixture {
protected:
    struct Page {
        const char* why;
        const char* tabButton;
        const char* cards;
        bool decal;
    };
    const std::vector<Page> pages = {
        {"paint", "ShopPopup/PaintTabButton", kPaintCards, false},
        {"decal", "ShopPopup/DecalTabButton", kDecalCards, true},
    };

    void OpenPage(const Page& page) {
        OpenShop();
        Click(page.tabButton);
    }
    int32_t Equipped(const Page& page) const {
        return page.decal ? profile->TankDecalIndex() : profile->TankColorIndex();
    }
    bool Owned(const Page& page, int32_t index) const {
        return page.decal ? profile->IsTankDecalUnlocked(index) : profile->IsTankColorUnlocked(index);
    }
    // Builds the widget path of card i, counted from 0, or of a part inside it: the part
    // "Lock/ClaimButton" of card 1 ends in "Card1/Lock/ClaimButton".
    std::string Card(const Page& page, int i, const char* part = "") {
        std::string path = std::string(page.cards) + "Card" + std::to_string(i);
        return *part != '\0' ? path + "/" + part : path;
    }
    void CloseShop() {
        Click("ShopPopup/BackButton");
        Step();
    }
};

TEST_F(ShopCosmeticsTest, FiftyGemsBuyAndEquipALockedItem) {
    ASSERT_TRUE(LogInThroughBridge());
    for (const Page& page : pages) {
        SCOPED_TRACE(page.why);
        // Read anew for each page, because the paint bought first has already cost 50.
        const int32_t gems = adapter->Gem();
        OpenPage(page);
        EXPECT_TRUE(ScreenShows("Price: Label \"50\""));

        Click(Card(page, 1, "Lock/ClaimButton"));
        // Owning the item is not enough to go on: the loading circle blocks presses until it
        // closes.
        EXPECT_TRUE(StepVirtualUntil([&] { return Owned(page, 1) && !IsShown("LoadingCircleMenu"); }, 30.0));

        EXPECT_EQ(Equipped(page), 1);
        EXPECT_EQ(adapter->Gem(), gems - 50);
        EXPECT_FALSE(CanPress(Card(page, 1, "Lock/ClaimButton")));
        EXPECT_TRUE(Driver().Find(Card(page, 1, "Equipped"))->ActiveInHierarchy());
        CloseShop();
    }
}

TEST_F(ShopCosmeticsTest, EquippedPaintAndDecalShowOnThePreview) {
    ASSERT_TRUE(LogInThroughBridge());
    OpenPage(pages[0]);
    Click(Card(pages[0], 1, "Lock/ClaimButton"));
    ASSERT_TRUE(StepVirtualUntil([&] { return Owned(pages[0], 1) && !IsShown("LoadingCircleMenu"); }, 30.0));
    Click(pages[1].tabButton);
    // Different indices, paint 1 and decal 2, keep a mixed-up lookup from passing. The picture
    // must name both at once, so the decal must not replace the paint.
    Click(Card(pages[1], 2, "Lock/ClaimButton"));
    ASSERT_TRUE(StepVirtualUntil([&] { return Owned(pages[1], 2) && !IsShown("LoadingCircleMenu"); }, 30.0));
    Step();

    const auto& paints = *Corvane::MainManager::I()->PlayerTankColorConfig();
    const auto& decals = *Corvane::MainManager::I()->PlayerTankDecalConfig();
    EXPECT_NE(preview->Picture().find("paint " + paints.Datas()[1].material + " decal " + decals.Datas()[2].material),
              std::string::npos)
        << preview->Picture();
}

// An owned item offers no claim button: a second purchase would spend the gems again.
TEST_F(ShopCosmeticsTest, OwnedItemsOfferNoClaimButtonAndSelectingEquipsThem) {
    // Unlocks through the profile, with no login or gems. Item 0 is owned from the start, and item
    // 1 stays locked to show that CanPress does find a claim button where one is offered.
    profile->UnlockTankColor(2);
    profile->UnlockTankDecal(2);
    for (const Page& page : pages) {
        SCOPED_TRACE(page.why);
        OpenPage(page);
        const int clicks = Clicks();

        EXPECT_FALSE(CanPress(Card(page, 0, "Lock/ClaimButton")));
        EXPECT_FALSE(CanPress(Card(page, 2, "Lock/ClaimButton")));
        EXPECT_TRUE(CanPress(Card(page, 1, "Lock/ClaimButton")));
        Click(Card(page, 2));

        EXPECT_EQ(Equipped(page), 2);
        EXPECT_EQ(Clicks(), clicks + 1);
        CloseShop();
    }
}

TEST_F(ShopCosmeticsTest, SelectingALockedItemDoesNothingAndPlaysNoSound) {
    for (const Page& page : pages) {
        SCOPED_TRACE(page.why);
        OpenPage(page);
        const int clicks = Clicks();

        Click(Card(page, 1));

        EXPECT_EQ(Equipped(page), 0);
        EXPECT_FALSE(Owned(page, 1));
        EXPECT_EQ(Clicks(), clicks);
        CloseShop();
    }
}

TEST_F(ShopCosmeticsTest, FortyNineGemsOpenTheFreeRewardPopupAndSpendNothing) {
    ASSERT_TRUE(LogInThroughBridge());
    // One gem short of the price, with the login done, so the balance is the only reason left to
    // refuse.
    adapter->SetGem(49);
    OpenPage(pages[0]);

    Click(Card(pages[0], 1, "Lock/ClaimButton"));
    Step();

    EXPECT_TRUE(IsShown("FreeRewardPopup"));
    EXPECT_FALSE(Owned(pages[0], 1));
    // The missing log entry shows that the spend was not asked for: the price is checked before
    // the request goes out.
    EXPECT_FALSE(log().Contains("UseGem 50"));
}

TEST_F(ShopCosmeticsTest, FailedSpendLeavesTheItemLocked) {
    adapter->SetGem(50);  // shown, but the spend is refused: there is no login
    OpenPage(pages[1]);

    Click(Card(pages[1], 1, "Lock/ClaimButton"));
    // 50 gems pass the shop's own price check, so the refusal comes only after the spend was
    // requested. The item is checked once the circle has closed, when the failed purchase is over.
    EXPECT_TRUE(StepVirtualUntil([&] { return log().Contains("UseGem 50 fail!Not logged in"); }, 30.0));
    WaitForTheCircleToClose();

    EXPECT_FALSE(Owned(pages[1], 1));
    EXPECT_EQ(Equipped(pages[1]), 0);
}

}  // namespace
