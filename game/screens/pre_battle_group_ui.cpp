/*
 * Keeps the group shown before the battle in step with the saved profile and turns its button
 * presses into opened popups. Click handlers are hooked once, on waking, while the profile's
 * events are followed just between enable and disable. Enabling also calls both event handlers
 * with the current values, which catches up on changes missed while the group was hidden.
 */
#include "game/screens/pre_battle_group_ui.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_manager.h"
#include "game/app/game_sound.h"
#include "game/app/main_manager.h"
#include "game/profile/player_tank_config.h"
#include "game/profile/user_data.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"

#include <fmt/format.h>

namespace Corvane {
namespace {

void PlayClick() {
    if (GameSound* sound = GameSound::I()) sound->PlayButtonSFX();
}

void OpenView(const char* identifier) {
    if (auto* ui = Mosskit::UIManager::I()) ui->Open(identifier);
}

// Whether the next upgrade step of the tank table can be paid now.
bool CanAffordNextUpgrade(const UserData& profile) {
    const MainManager* main = MainManager::I();
    const PlayerTankConfig* table = main != nullptr ? main->PlayerTankConfig() : nullptr;
    if (table == nullptr) return false;
    const int32_t level = profile.UpgradeLevel();
    // The upgrade level is an index into the table. With 5 rows, levels 0 to 4 have a next step;
    // level 5 has none, so the dot stays off.
    if (level < 0 || level >= static_cast<int32_t>(table->Datas().size())) return false;
    const PriceData price = table->Datas()[static_cast<size_t>(level)].GetUpgradePrice(profile.UpgradeProgress());
    int32_t balance = profile.Currency();
    // Money comes from the profile but gems from the adapter; without an adapter the player counts
    // as having none.
    if (price.currencyType == ECurrencyType::Gem) {
        const OrvexSDKAdapter* adapter = OrvexSDKAdapter::I();
        balance = adapter != nullptr ? adapter->Gem() : 0;
    }
    return balance >= price.amount;
}

}  // namespace

void PreBattleGroupUI::Awake() {
    if (_shopButton) _shopButton->onClick.Add(this, &PreBattleGroupUI::OnShopClicked);
    if (_freeRewardButton) _freeRewardButton->onClick.Add(this, &PreBattleGroupUI::OnFreeRewardClicked);
}

void PreBattleGroupUI::OnEnable() {
    // The button is no child of this group, so it must be switched on here. OnDisable leaves it
    // alone, as the battle group takes over the same object.
    if (_aimButton) _aimButton->SetActive(true);
    UserData::OnLevelIndexChanged.Add(this, &PreBattleGroupUI::UserData_OnLevelIndexChanged);
    UserData::OnCurrencyChanged.Add(this, &PreBattleGroupUI::UserData_OnCurrencyChanged);
    if (const UserData* profile = UserData::I()) {
        UserData_OnLevelIndexChanged(profile->LevelIndex());
        UserData_OnCurrencyChanged(profile->Currency());
    }
}

void PreBattleGroupUI::OnDisable() {
    UserData::OnLevelIndexChanged.Remove(this, &PreBattleGroupUI::UserData_OnLevelIndexChanged);
    UserData::OnCurrencyChanged.Remove(this, &PreBattleGroupUI::UserData_OnCurrencyChanged);
}

void PreBattleGroupUI::UserData_OnLevelIndexChanged(int32_t levelIndex) {
    // The index counts from 0 and the stages from 1, so index 0 shows "1". Widening first keeps
    // the + 1 from overflowing at the largest int32_t.
    if (_stageNumberTMP) _stageNumberTMP->text = fmt::format("{0}", static_cast<int64_t>(levelIndex) + 1);
    // The first level is played before anything can be bought.
    const bool pastFirstLevel = levelIndex > 0;
    if (_shopButton) _shopButton->gameObject()->SetActive(pastFirstLevel);
    if (_freeRewardButton) _freeRewardButton->gameObject()->SetActive(pastFirstLevel);
}

void PreBattleGroupUI::UserData_OnCurrencyChanged(int32_t) {
    const UserData* profile = UserData::I();
    // The dot goes off without a profile.
    if (_shopRedDot) _shopRedDot->SetActive(profile != nullptr && CanAffordNextUpgrade(*profile));
}

void PreBattleGroupUI::OnShopClicked() {
    PlayClick();
    OpenView("ShopPopup");
    UserData* profile = UserData::I();
    // Just the OpenShop step advances; in any other state a visit to the shop leaves the tutorial
    // where it is, so it cannot be set back.
    if (profile != nullptr && profile->TutorialState() == ETutorialState::OpenShop)
        profile->SetTutorialState(ETutorialState::Upgrade);
}

void PreBattleGroupUI::OnFreeRewardClicked() {
    PlayClick();
    OpenView("FreeRewardPopup");
}

}  // namespace Corvane
