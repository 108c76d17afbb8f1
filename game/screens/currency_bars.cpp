/*
 * Shows the two balances through one shared path. Each bar reads its current amount when enabled,
 * then lets its source's change event call CurrencyBar::UpdateText until it is disabled. The
 * buttons only open popups by name through the UI manager.
 */
#include "game/screens/currency_bars.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_manager.h"
#include "game/app/game_sound.h"
#include "game/profile/user_data.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"

#include <fmt/format.h>

namespace Corvane {
namespace {

constexpr const char* kFreeRewardPopup = "FreeRewardPopup";

void PlayClick() {
    if (GameSound* sound = GameSound::I()) sound->PlayButtonSFX();
}

}  // namespace

engine::Vector2 CurrencyBar::IconPostion() const {
    if (!_iconRectTf) return engine::Vector2(0.0f);
    const engine::Vector3 position = _iconRectTf->Position();
    return {position.x, position.y};
}

void CurrencyBar::UpdateText(int32_t coin) {
    // Stored even when there is no label, so Value() stays in step with the last update.
    _value = coin;
    if (_tmp) _tmp->text = fmt::format("{0}", coin);
}

void CurrencyBar::Awake() {
    if (_plusButton) _plusButton->onClick.Add(this, &CurrencyBar::OnPlusClicked);
}

void CurrencyBar::OnPlusClicked() {
    auto* ui = Mosskit::UIManager::I();
    if (ui == nullptr) return;
    Mosskit::BaseUIView* open = nullptr;
    // While the popup is already shown, a press is dropped before the click sound.
    if (ui->IsSpecificViewShown(kFreeRewardPopup, open)) return;
    PlayClick();
    ui->Open(kFreeRewardPopup);
}

void MoneyBar::OnEnable() {
    // The balance may have changed while the bar was disabled and not listening, so it is read
    // afresh.
    if (UserData* profile = UserData::I()) UpdateText(profile->DisplayCurrency());
    UserData::OnDisplayCurrencyChanged.Add(AsBar(), &CurrencyBar::UpdateText);
}

// Names the same receiver and method as the Add in OnEnable, so that the pair matches.
void MoneyBar::OnDisable() { UserData::OnDisplayCurrencyChanged.Remove(AsBar(), &CurrencyBar::UpdateText); }

void GemBar::OnEnable() {
    if (OrvexSDKAdapter* adapter = OrvexSDKAdapter::I()) UpdateText(adapter->Gem());
    OrvexSDKAdapter::OnGemChanged.Add(AsBar(), &CurrencyBar::UpdateText);
}

void GemBar::OnDisable() { OrvexSDKAdapter::OnGemChanged.Remove(AsBar(), &CurrencyBar::UpdateText); }

void SettingsButton::Awake() {
    if (_button) _button->onClick.Add(this, &SettingsButton::OnClicked);
}

void SettingsButton::OnClicked() {
    PlayClick();
    if (auto* ui = Mosskit::UIManager::I()) ui->Open("SettingsPopup");
}

}  // namespace Corvane
