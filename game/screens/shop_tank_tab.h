#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class ScrollRect;
struct Template;
}  // namespace engine

namespace Corvane {

// One tank model's card in the shop's tank tab: its level, locked until the model is unlocked,
// marked while equipped; a click on an unlocked card equips the model. Follows the profile from
// Init until disabled; Init may run again at any time and still subscribes once.
class TankCardItem final : public engine::Behaviour {
public:
    // Editor settings.
    engine::Ref<engine::Label> _levelTMP;
    engine::Ref<engine::GameObject> _lockGroup;
    engine::Ref<engine::GameObject> _equippedGroup;
    engine::Ref<engine::Image> _tankIcon;
    engine::Ref<engine::Button> _button;

    void Init(int32_t index);
    int32_t Index() const { return _index; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Unsubscribe();
    void OnUpgradeLevelChanged(int32_t level);
    void OnTankIndexChanged(int32_t index);
    void OnClicked();

    int32_t _index = 0;
};

// The shop's tank tab: one card per tank row and the upgrade step's button, paid with money or
// gems, or, when the money is short, with a rewarded video.
class TankTabUI final : public engine::Behaviour {
public:
    // Editor settings.
    const engine::Template* _tankCardItemPf = nullptr;  // carries a TankCardItem
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::Button> _upgradeAdsButton;
    engine::Ref<engine::Label> _upgradePriceTMP;
    engine::Ref<engine::GameObject> _upgradeMoneyIcon;
    engine::Ref<engine::GameObject> _upgradeGemIcon;
    float _cardWidth = 280.0f;  // pixels per card of the scroll row

    const std::vector<engine::Ref<TankCardItem>>& Cards() const { return _tankCardItems; }

    // Shows the buttons the next step can be paid with; hides both when every model is unlocked.
    void UpdateButtons();
    // Applies one bought step (the payment has been made).
    void Upgrade();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProfileChanged(int32_t);
    void OnUpgradeClicked();
    void OnUpgradeAdsClicked();
    void FocusOnEquipped();

    std::vector<engine::Ref<TankCardItem>> _tankCardItems;  // in row order
};

}  // namespace Corvane
