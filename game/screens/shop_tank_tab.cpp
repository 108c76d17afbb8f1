/*
 * Sells upgrade steps and lets the player pick among unlocked tanks. The next step's price is
 * worked out afresh from the tank table and the profile: UpdateButtons uses it to choose which
 * button to show, and the click handler reads it again before charging. Money, gems and a rewarded
 * video all lead to Upgrade, which applies the step to the profile, and the profile's events then
 * refresh the buttons and cards. Gem and video payments answer through callbacks, so for them
 * Upgrade is called from there.
 */
#include "game/screens/shop_tank_tab.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/core/component_invoke_extension.h"
#include "framework/core/scroll_rect_extension.h"
#include "framework/ui/ui_manager.h"
#include "game/app/game_sound.h"
#include "game/app/main_manager.h"
#include "game/profile/player_tank_config.h"
#include "game/profile/tank_economy.h"
#include "game/profile/user_data.h"
#include "game/publisher_bridge/game_ads.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"
#include "game/screens/shop_card_row.h"

#include <fmt/format.h>

#include <optional>

namespace Corvane {
namespace {

void PlayClick() {
    if (GameSound* sound = GameSound::I()) sound->PlayButtonSFX();
}

const PlayerTankConfig* Tanks() {
    MainManager* main = MainManager::I();
    return main != nullptr ? main->PlayerTankConfig() : nullptr;
}

// Empty when the table or the profile is absent, or when TankEconomy gives no price. A value
// therefore also proves that the profile exists, which UpdateButtons and OnUpgradeClicked rely on
// when they use it unchecked.
std::optional<PriceData> NextStepPrice() {
    const PlayerTankConfig* tanks = Tanks();
    UserData* profile = UserData::I();
    if (tanks == nullptr || profile == nullptr) return std::nullopt;
    return TankEconomy::NextStepPrice(*tanks, profile->UpgradeLevel(), profile->UpgradeProgress());
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A button is a component, so its game object is what gets switched, taking the label and icons
// below it along.
void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void TankCardItem::Awake() {
    if (_button) _button->onClick.Add(this, &TankCardItem::OnClicked);
}

void TankCardItem::Init(int32_t index) {
    // Both handlers called below compare against _index, so it is set first.
    _index = index;
    if (_levelTMP) _levelTMP->text = fmt::format("LV {0}", index + 1);
    // Init runs at the tab's wake and at each of its enables: drop an earlier subscription first.
    Unsubscribe();
    UserData::OnUpgradeLevelChanged.Add(this, &TankCardItem::OnUpgradeLevelChanged);
    UserData::OnTankIndexChanged.Add(this, &TankCardItem::OnTankIndexChanged);
    if (UserData* profile = UserData::I()) {
        OnUpgradeLevelChanged(profile->UpgradeLevel());
        OnTankIndexChanged(profile->TankIndex());
    }
    if (const PlayerTankConfig* tanks = Tanks(); tanks != nullptr && _tankIcon) {
        if (const auto row = tanks->GetPlayerTankDataByIndex(index)) _tankIcon->sprite = row->icon;
    }
}

void TankCardItem::OnDisable() { Unsubscribe(); }

void TankCardItem::Unsubscribe() {
    UserData::OnUpgradeLevelChanged.Remove(this, &TankCardItem::OnUpgradeLevelChanged);
    UserData::OnTankIndexChanged.Remove(this, &TankCardItem::OnTankIndexChanged);
}

// Levels count from 1 and cards from 0: at level 3, cards 0 to 2 are open and card 3 is locked
// because 2 < 3.
void TankCardItem::OnUpgradeLevelChanged(int32_t level) { SetShown(_lockGroup, level - 1 < _index); }

void TankCardItem::OnTankIndexChanged(int32_t index) { SetShown(_equippedGroup, index == _index); }

void TankCardItem::OnClicked() {
    // OnUpgradeLevelChanged keeps this flag current, so the card needn't work out the level again.
    if (_lockGroup && _lockGroup->ActiveSelf()) return;
    if (UserData* profile = UserData::I()) profile->SetTankIndex(_index);
}

void TankTabUI::Awake() {
    // Hooked up ahead of the early return, so the upgrade buttons respond even when no cards can
    // be built.
    if (_upgradeButton) _upgradeButton->onClick.Add(this, &TankTabUI::OnUpgradeClicked);
    if (_upgradeAdsButton) _upgradeAdsButton->onClick.Add(this, &TankTabUI::OnUpgradeAdsClicked);
    const PlayerTankConfig* tanks = Tanks();
    if (tanks == nullptr || _tankCardItemPf == nullptr || !_scrollRect || !_scrollRect->content) return;
    for (size_t i = 0; i < tanks->Datas().size(); ++i) {
        auto* card = engine::Instantiate<TankCardItem>(*_tankCardItemPf, _scrollRect->content.Get());
        if (card == nullptr) continue;
        card->gameObject()->SetName(fmt::format("Card{0}", i));
        card->Init(static_cast<int32_t>(i));
        _tankCardItems.emplace_back(card);
    }
    LayOutCardRow(*_scrollRect->content, _cardWidth);
}

void TankTabUI::OnEnable() {
    UserData::OnCurrencyChanged.Add(this, &TankTabUI::OnProfileChanged);
    UserData::OnUpgradeProgressChanged.Add(this, &TankTabUI::OnProfileChanged);
    UserData::OnUpgradeLevelChanged.Add(this, &TankTabUI::OnProfileChanged);
    // Called by hand, since profile changes made while the tab was disabled reached no handler.
    UpdateButtons();
    for (size_t i = 0; i < _tankCardItems.size(); ++i)
        if (_tankCardItems[i]) _tankCardItems[i]->Init(static_cast<int32_t>(i));
    Mosskit::ComponentInvokeExtension::InvokeDelayFrame(this, 1, [this] { FocusOnEquipped(); });
}

void TankTabUI::OnDisable() {
    UserData::OnCurrencyChanged.Remove(this, &TankTabUI::OnProfileChanged);
    UserData::OnUpgradeProgressChanged.Remove(this, &TankTabUI::OnProfileChanged);
    UserData::OnUpgradeLevelChanged.Remove(this, &TankTabUI::OnProfileChanged);
    SetShown(_upgradeButton, false);
    SetShown(_upgradeAdsButton, false);
}

// The three events carry different values, so the argument is ignored and UpdateButtons reads the
// profile again.
void TankTabUI::OnProfileChanged(int32_t) { UpdateButtons(); }

void TankTabUI::UpdateButtons() {
    const std::optional<PriceData> price = NextStepPrice();
    if (!price) {
        SetShown(_upgradeButton, false);
        SetShown(_upgradeAdsButton, false);
        return;
    }
    if (_upgradePriceTMP) _upgradePriceTMP->text = fmt::format("{0}", price->amount);
    const bool gem = price->currencyType == ECurrencyType::Gem;
    const bool affordable = UserData::I()->Currency() >= price->amount;
    // With a price at hand, exactly one of the two buttons shows. For a money price of 500, a
    // balance of 500 shows the upgrade button and 499 the video one. A gem price shows the upgrade
    // button whatever the balance, and OnUpgradeClicked deals with a shortage.
    SetShown(_upgradeButton, gem || affordable);
    SetShown(_upgradeAdsButton, !gem && !affordable);
    SetShown(_upgradeMoneyIcon, !gem);
    SetShown(_upgradeGemIcon, gem);
}

void TankTabUI::OnUpgradeClicked() {
    PlayClick();
    const std::optional<PriceData> price = NextStepPrice();
    if (!price) return;
    UserData* profile = UserData::I();
    if (price->currencyType == ECurrencyType::Gem) {
        OrvexSDKAdapter* adapter = OrvexSDKAdapter::I();
        if (adapter == nullptr) return;
        if (adapter->Gem() < price->amount) {
            if (auto* ui = Mosskit::UIManager::I()) ui->Open("FreeRewardPopup");
            return;
        }
        // The answer may come later than this click, so the callback holds a ref to the tab and
        // tests it before upgrading.
        engine::Ref<TankTabUI> self(this);
        adapter->UseGem(price->amount, [self](bool success) {
            if (success && self) self->Upgrade();
        });
        return;
    }
    // UpdateButtons hides this button when money is short, but the balance is checked again right
    // before it is spent.
    if (profile->Currency() < price->amount) return;
    profile->SpendCoin(price->amount, true);
    Upgrade();
}

void TankTabUI::OnUpgradeAdsClicked() {
    PlayClick();
    GameAds* ads = GameAds::I();
    if (ads == nullptr) return;
    engine::Ref<TankTabUI> self(this);
    // A result of false leaves the profile as it was.
    ads->ShowReward(Orvex::SDK::Ads::RewardAdsPosition::Normal, [self](bool success) {
        if (success && self) self->Upgrade();
    });
}

void TankTabUI::Upgrade() {
    UserData* profile = UserData::I();
    if (profile == nullptr) return;
    // Worked out before the step, while the progress is still the old one: if kStepsPerModel were
    // 10, progress 9 would promote and 8 would not.
    const bool promotes = profile->UpgradeProgress() + 1 >= TankEconomy::kStepsPerModel;
    TankEconomy::ApplyUpgradeStep(*profile);
    // Scrolls to whichever tank is equipped after the step; a step within a model leaves the
    // scroll position alone.
    if (promotes) FocusOnEquipped();
}

void TankTabUI::FocusOnEquipped() {
    UserData* profile = UserData::I();
    if (profile == nullptr || !_scrollRect) return;
    const int32_t index = profile->TankIndex();
    // The index comes from the profile, so it is checked against the cards at hand before use.
    if (index < 0 || static_cast<size_t>(index) >= _tankCardItems.size() || !_tankCardItems[index]) return;
    auto* rect = dynamic_cast<engine::RectTransform*>(_tankCardItems[index]->transform());
    if (rect != nullptr) Mosskit::ScrollRectExtension::FocusOnItem(*_scrollRect, *rect);
}

}  // namespace Corvane
