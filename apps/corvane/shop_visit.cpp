#include "apps/corvane/shop_visit.h"

#include "apps/corvane/finger.h"
#include "game/level/game_manager.h"

namespace corvane_app {
namespace {

constexpr const char* kShopButton = "MainMenu/PreBattleGroup/ShopButton";
constexpr const char* kShop = "ShopPopup";
constexpr const char* kUpgradeButton = "ShopPopup/TankTab/UpgradeButton";
// Shown on the upgrade button when the step is priced in money; the button shows only when the
// money pays it (or for a gem price).
constexpr const char* kMoneyPrice = "ShopPopup/TankTab/UpgradeButton/MoneyIcon";
constexpr const char* kBackButton = "ShopPopup/BackButton";

}  // namespace

bool ShopVisit::Step(Finger& finger) {
    Corvane::GameManager* level = Corvane::GameManager::I();
    if (ShownAt(kShop)) {
        _visitedLevel = level;
        // As many steps as the money pays, one tap a frame.
        if (ShownAt(kMoneyPrice) && finger.TapAt(kUpgradeButton)) return true;
        // Waits while something covers the button, such as the loading circle.
        finger.TapAt(kBackButton);
        return true;
    }
    if (level == nullptr || _visitedLevel.Get() == level || !ShownAt(kShopButton)) return false;
    // Due: the button may still be under the fading screen of the level's load.
    finger.TapAt(kShopButton);
    return true;
}

}  // namespace corvane_app
