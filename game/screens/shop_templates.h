#pragma once

namespace Corvane {

// Registers the shop's view template "UI/ShopPopup" and its card templates ("UI/ShopTankCard",
// "UI/ShopPaintCard", "UI/ShopDecalCard") with engine::Resources. The popup fills the screen over
// a backdrop and names what a player presses: "BackButton"; the tab buttons "TankTabButton",
// "PaintTabButton" and "DecalTabButton" (each with its highlight "Selected"); the pages "TankTab",
// "PaintTab" and "DecalTab", each a scroll row "Scroll/Viewport/Content" of cards "Card<i>"
// (tank cards with "Level", "Lock" and "Equipped"; paint and decal cards with "Icon", "Lock",
// holding the "ClaimButton" with its "Price", and "Equipped"); the tank page's "UpgradeButton"
// (with "Price", "MoneyIcon" and "GemIcon") and "UpgradeAdsButton"; the header's "TankName",
// "UpgradeLevel", "Progress" and pips "Pips/Pip<i>"; and the preview's drag area "Preview" with
// its "Picture", the stage's text.
void RegisterShopTemplates();

}  // namespace Corvane
