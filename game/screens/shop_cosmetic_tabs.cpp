/*
 * Runs the paint and decal pages from one set of templates, with a Kind struct supplying the
 * profile calls, events and table that differ. The tab builds its cards from the table at Awake
 * and hands each an index; each card then listens to the profile and redraws its own lock and
 * equipped marks. Clicks change the profile, or ask the adapter to spend gems first, and the cards
 * change when the profile's events come back.
 */
#include "game/screens/shop_cosmetic_tabs.h"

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
#include "game/profile/player_tank_color_config.h"
#include "game/profile/player_tank_decal_config.h"
#include "game/profile/tank_economy.h"
#include "game/profile/user_data.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"
#include "game/screens/shop_card_row.h"

#include <fmt/format.h>

namespace Corvane {

// The templates call these as static functions, so a Kind has to offer the whole set under the
// same names; DecalShopKind mirrors it.
struct PaintShopKind {
    static constexpr bool kNativeSize = false;
    static engine::Event<>& UnlockedChanged() { return UserData::OnTankColorUnlockedIndexesChanged; }
    static engine::Event<int32_t>& EquippedChanged() { return UserData::OnTankColorIndexChanged; }
    static int32_t Equipped(const UserData& profile) { return profile.TankColorIndex(); }
    static void Equip(UserData& profile, int32_t index) { profile.SetTankColorIndex(index); }
    static bool IsUnlocked(const UserData& profile, int32_t index) { return profile.IsTankColorUnlocked(index); }
    static void Unlock(UserData& profile, int32_t index) { profile.UnlockTankColor(index); }
    static const PlayerTankColorConfig* Table() {
        MainManager* main = MainManager::I();
        return main != nullptr ? main->PlayerTankColorConfig() : nullptr;
    }
};

struct DecalShopKind {
    // Decal icons are sized to their sprite in CosmeticCardItem::Init; paint icons keep the size
    // the card template gave them.
    static constexpr bool kNativeSize = true;
    static engine::Event<>& UnlockedChanged() { return UserData::OnTankDecalUnlockedIndexesChanged; }
    static engine::Event<int32_t>& EquippedChanged() { return UserData::OnTankDecalIndexChanged; }
    static int32_t Equipped(const UserData& profile) { return profile.TankDecalIndex(); }
    static void Equip(UserData& profile, int32_t index) { profile.SetTankDecalIndex(index); }
    static bool IsUnlocked(const UserData& profile, int32_t index) { return profile.IsTankDecalUnlocked(index); }
    static void Unlock(UserData& profile, int32_t index) { profile.UnlockTankDecal(index); }
    static const PlayerTankDecalConfig* Table() {
        MainManager* main = MainManager::I();
        return main != nullptr ? main->PlayerTankDecalConfig() : nullptr;
    }
};

namespace {

void PlayClick() {
    if (GameSound* sound = GameSound::I()) sound->PlayButtonSFX();
}

}  // namespace

template <class Kind>
void CosmeticCardItem<Kind>::Awake() {
    if (_selectButton) _selectButton->onClick.Add(this, &CosmeticCardItem::OnSelectClicked);
    if (_claimButton) _claimButton->onClick.Add(this, &CosmeticCardItem::OnClaimClicked);
    if (_priceTMP) _priceTMP->text = fmt::format("{0}", TankEconomy::kPaintAndDecalGemPrice);
}

template <class Kind>
void CosmeticCardItem<Kind>::Init(int32_t index) {
    // Set before the handlers run below, as both check the profile against _index.
    _index = index;
    if (const auto* table = Kind::Table(); table != nullptr && _image) {
        if (const auto row = table->GetDataByIndex(index)) {
            _image->sprite = row->icon;
            if constexpr (Kind::kNativeSize) _image->SetNativeSize();
        }
    }
    // Init runs at the tab's wake and at each of its enables: drop an earlier subscription first.
    Unsubscribe();
    Kind::UnlockedChanged().Add(this, &CosmeticCardItem::OnUnlockedChanged);
    // Called by hand to draw the present state; the event brings just the later changes. The
    // equipped mark is handled the same way.
    OnUnlockedChanged();
    Kind::EquippedChanged().Add(this, &CosmeticCardItem::OnEquippedChanged);
    if (UserData* profile = UserData::I()) OnEquippedChanged(Kind::Equipped(*profile));
}

template <class Kind>
void CosmeticCardItem<Kind>::OnDisable() {
    Unsubscribe();
}

template <class Kind>
void CosmeticCardItem<Kind>::Unsubscribe() {
    Kind::UnlockedChanged().Remove(this, &CosmeticCardItem::OnUnlockedChanged);
    Kind::EquippedChanged().Remove(this, &CosmeticCardItem::OnEquippedChanged);
}

template <class Kind>
void CosmeticCardItem<Kind>::OnUnlockedChanged() {
    UserData* profile = UserData::I();
    if (_lockGroup && profile != nullptr) _lockGroup->SetActive(!Kind::IsUnlocked(*profile, _index));
}

template <class Kind>
void CosmeticCardItem<Kind>::OnEquippedChanged(int32_t index) {
    // Every subscribed card hears the change, so the card losing the mark clears it and the new
    // one sets it without knowing of each other.
    if (_equipedGroup) _equipedGroup->SetActive(index == _index);
}

template <class Kind>
void CosmeticCardItem<Kind>::OnClaimClicked() {
    PlayClick();
    UserData* profile = UserData::I();
    OrvexSDKAdapter* adapter = OrvexSDKAdapter::I();
    // An owned item is never paid for again, however the click arrived.
    if (profile == nullptr || adapter == nullptr || Kind::IsUnlocked(*profile, _index)) return;
    // A balance equal to the price is enough: at 50 gems, 49 opens the popup and 50 goes on to
    // pay.
    if (adapter->Gem() < TankEconomy::kPaintAndDecalGemPrice) {
        if (auto* ui = Mosskit::UIManager::I()) ui->Open("FreeRewardPopup");
        return;
    }
    // The payment answers through a callback, so the index is copied and the profile fetched
    // again. Nothing of the card is touched there, and the purchase completes even if the card is
    // gone by then.
    const int32_t index = _index;
    adapter->UseGem(TankEconomy::kPaintAndDecalGemPrice, [index](bool success) {
        UserData* owner = UserData::I();
        if (!success || owner == nullptr) return;
        // Ownership comes first, so the item is already unlocked when it becomes the equipped one.
        Kind::Unlock(*owner, index);
        Kind::Equip(*owner, index);
    });
}

template <class Kind>
void CosmeticCardItem<Kind>::OnSelectClicked() {
    // The lock group doubles as the lock state, kept current by OnUnlockedChanged; a press on a
    // locked card ends here without a sound.
    if (_lockGroup && _lockGroup->ActiveSelf()) return;
    PlayClick();
    if (UserData* profile = UserData::I()) Kind::Equip(*profile, _index);
}

template <class Kind>
void CosmeticTabUI<Kind>::Awake() {
    const auto* table = Kind::Table();
    // If the table, the card template or the scroll content is absent, the page stays without
    // cards.
    if (table == nullptr || _itemPf == nullptr || !_scrollRect || !_scrollRect->content) return;
    for (size_t i = 0; i < table->Datas().size(); ++i) {
        auto* item = engine::Instantiate<CosmeticCardItem<Kind>>(*_itemPf, _scrollRect->content.Get());
        if (item == nullptr) continue;
        item->gameObject()->SetName(fmt::format("Card{0}", i));
        item->Init(static_cast<int32_t>(i));
        _items.emplace_back(item);
    }
    // Comes after the loop because the row's width and positions are taken from the content's
    // children.
    LayOutCardRow(*_scrollRect->content, _cardWidth);
}

template <class Kind>
void CosmeticTabUI<Kind>::OnEnable() {
    // The cards dropped their subscriptions in OnDisable, so each is bound and redrawn again here.
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i]) _items[i]->Init(static_cast<int32_t>(i));
    Mosskit::ComponentInvokeExtension::InvokeDelayFrame(this, 1, [this] { FocusOnEquipped(); });
}

template <class Kind>
void CosmeticTabUI<Kind>::FocusOnEquipped() {
    UserData* profile = UserData::I();
    if (profile == nullptr || !_scrollRect) return;
    const int32_t index = Kind::Equipped(*profile);
    // An index below zero, past the last card or without a card leaves the scroll position as it
    // is.
    if (index < 0 || static_cast<size_t>(index) >= _items.size() || !_items[index]) return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(_items[index]->transform()))
        Mosskit::ScrollRectExtension::FocusOnItem(*_scrollRect, *rect);
}

// The template bodies live in this file, so these lines are what lets other files link against the
// two kinds; a new Kind needs its own pair here.
template class CosmeticCardItem<PaintShopKind>;
template class CosmeticCardItem<DecalShopKind>;
template class CosmeticTabUI<PaintShopKind>;
template class CosmeticTabUI<DecalShopKind>;

}  // namespace Corvane
