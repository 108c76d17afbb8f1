/*
 * Shows a profile-driven header beside a set of tab pages. Opening subscribes three handlers to
 * the profile and then calls them by hand, which fills the labels and pips and puts the equipped
 * tank on the preview stage; closing removes them and hides the stage. Tab choice runs apart from
 * this: SelectTab works on the active flags of the pages and highlights, and neither opening nor
 * closing touches them.
 */
#include "game/screens/shop_popup.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/app/game_sound.h"
#include "game/app/main_manager.h"
#include "game/preview/preview_manager.h"
#include "game/profile/player_tank_config.h"
#include "game/profile/tank_economy.h"
#include "game/profile/user_data.h"

#include <fmt/format.h>

namespace Corvane {
namespace {

void PlayClick() {
    if (GameSound* sound = GameSound::I()) sound->PlayButtonSFX();
}

}  // namespace

void ShopPopup::Awake() {
    if (_backButton) _backButton->onClick.Add(this, &ShopPopup::OnBackClicked);
    for (const TabData& tab : _tabDatas) {
        if (!tab.selectButton) continue;
        // Copied out so the click handler carries the type by value and doesn't depend on the
        // loop's tab.
        const ETabType type = tab.tabType;
        tab.selectButton->onClick.Add([this, type] { SelectTab(type); });
    }
    SelectTab(ETabType::Tank);
}

void ShopPopup::SelectTab(ETabType tabType) {
    PlayClick();
    // Goes over the whole list, so selecting one tab also switches the others off, highlight
    // included.
    for (const TabData& tab : _tabDatas) {
        const bool selected = tab.tabType == tabType;
        if (tab.content) tab.content->SetActive(selected);
        if (tab.selectedButton) tab.selectedButton->SetActive(selected);
    }
}

void ShopPopup::OnOpen() {
    BaseUIView::OnOpen();
    UserData::OnTankIndexChanged.Add(this, &ShopPopup::OnTankIndexChanged);
    UserData::OnUpgradeLevelChanged.Add(this, &ShopPopup::OnUpgradeLevelChanged);
    UserData::OnUpgradeProgressChanged.Add(this, &ShopPopup::OnUpgradeProgressChanged);
    if (UserData* profile = UserData::I()) {
        OnTankIndexChanged(profile->TankIndex());
        OnUpgradeLevelChanged(profile->UpgradeLevel());
        OnUpgradeProgressChanged(profile->UpgradeProgress());
    }
}

void ShopPopup::OnClose() {
    BaseUIView::OnClose();
    UserData::OnTankIndexChanged.Remove(this, &ShopPopup::OnTankIndexChanged);
    UserData::OnUpgradeLevelChanged.Remove(this, &ShopPopup::OnUpgradeLevelChanged);
    UserData::OnUpgradeProgressChanged.Remove(this, &ShopPopup::OnUpgradeProgressChanged);
    if (PreviewManager* preview = PreviewManager::I()) preview->Hide();
}

void ShopPopup::OnTankIndexChanged(int32_t index) {
    MainManager* main = MainManager::I();
    if (_tankDisplayNameTMP && main != nullptr && main->PlayerTankConfig() != nullptr) {
        // An index without a row keeps the previous name, while the preview is still asked for
        // that index.
        if (const auto row = main->PlayerTankConfig()->GetPlayerTankDataByIndex(index))
            _tankDisplayNameTMP->text = row->displayName;
    }
    if (PreviewManager* preview = PreviewManager::I()) preview->Show(index);
}

void ShopPopup::OnUpgradeLevelChanged(int32_t level) {
    if (_upgradeLevelTMP) _upgradeLevelTMP->text = fmt::format("Level {0}", level);
}

void ShopPopup::OnUpgradeProgressChanged(int32_t progress) {
    if (_tankProgressTMP) _tankProgressTMP->text = fmt::format("{0}/{1}", progress, TankEconomy::kStepsPerModel);
    // Progress 3 lights pips 0, 1 and 2, and progress 0 lights none. The cast keeps the comparison
    // signed: against an unsigned i, progress 0 would turn -1 into a huge number and light them
    // all.
    for (size_t i = 0; i < _progressItems.size(); ++i)
        if (_progressItems[i]) _progressItems[i]->SetActive(static_cast<int32_t>(i) <= progress - 1);
}

void ShopPopup::OnBackClicked() {
    UserData* profile = UserData::I();
    // Returns ahead of the click sound, so the blocked button is silent too.
    if (profile != nullptr && profile->TutorialState() == ETutorialState::Upgrade) return;
    PlayClick();
    CloseSelf();
}

}  // namespace Corvane
