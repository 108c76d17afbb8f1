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

// What differs between the paint and the decal pages: the profile's list and index, and the table.
struct PaintShopKind;
struct DecalShopKind;

// One paint's (or decal's) card: its icon, locked until owned, marked while equipped. A locked
// card offers its claim button, which buys the item for 50 gems and equips it; an owned card
// offers none, so an item is never paid twice. Selecting an owned card equips it. Follows the
// profile from Init until disabled; Init may run again at any time and still subscribes once.
template <class Kind>
class CosmeticCardItem final : public engine::Behaviour {
public:
    // Editor settings.
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _selectButton;
    engine::Ref<engine::Button> _claimButton;
    engine::Ref<engine::GameObject> _lockGroup;
    engine::Ref<engine::GameObject> _equipedGroup;
    engine::Ref<engine::Label> _priceTMP;

    void Init(int32_t index);
    int32_t Index() const { return _index; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Unsubscribe();
    void OnUnlockedChanged();
    void OnEquippedChanged(int32_t index);
    void OnClaimClicked();
    void OnSelectClicked();

    int32_t _index = 0;
};

// The paint (or decal) page: one card per table row; each enable refreshes the cards and, a frame
// later, centres the equipped one.
template <class Kind>
class CosmeticTabUI final : public engine::Behaviour {
public:
    // Editor settings.
    const engine::Template* _itemPf = nullptr;  // carries a CosmeticCardItem<Kind>
    engine::Ref<engine::ScrollRect> _scrollRect;
    float _cardWidth = 280.0f;  // pixels per card of the scroll row

    const std::vector<engine::Ref<CosmeticCardItem<Kind>>>& Items() const { return _items; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void FocusOnEquipped();

    std::vector<engine::Ref<CosmeticCardItem<Kind>>> _items;  // in row order
};

using ColorCardItem = CosmeticCardItem<PaintShopKind>;
using DecalCardItem = CosmeticCardItem<DecalShopKind>;
using ColorTabUI = CosmeticTabUI<PaintShopKind>;
using DecalTabUI = CosmeticTabUI<DecalShopKind>;

}  // namespace Corvane
