/*
 * Builds the shop's object trees in code and registers them by path: one template per card type
 * and one for the whole popup. Each builder adds the components, creates the child widgets and
 * stores them in the components' fields, which is the wiring the shop classes read at Awake. The
 * pages hold no cards at first; they carry a card template, and the tab makes the cards from it
 * when it wakes. Card icons and prices left empty here are filled in by those classes.
 */
#include "game/screens/shop_templates.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/preview/tank_preview_ui.h"
#include "game/screens/shop_cosmetic_tabs.h"
#include "game/screens/shop_popup.h"
#include "game/screens/shop_tank_tab.h"
#include "game/screens/template_widgets.h"

#include <fmt/format.h>

#include <string>

namespace Corvane {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr const char* kTankCardPath = "UI/ShopTankCard";
constexpr const char* kPaintCardPath = "UI/ShopPaintCard";
constexpr const char* kDecalCardPath = "UI/ShopDecalCard";
// Shared by the card roots, their lock images and the scroll rows. The pages add 20 to the width,
// which gives slots of 280.
constexpr Vector2 kCardSize{260.0f, 320.0f};
constexpr Vector2 kPageSize{1000.0f, 560.0f};
constexpr Vector2 kPagePosition{380.0f, -20.0f};

GameObject* AddGroup(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    return AddRect(parent, std::move(name), position, size)->gameObject();
}

// A horizontal scroll row filling its page: "Scroll/Viewport/Content".
engine::ScrollRect* AddScrollRow(GameObject& page) {
    // The row is 40 taller than a card, 360 against 320.
    GameObject* scroll = AddImage(page, "Scroll", "", {0.0f, 60.0f}, {kPageSize.x, kCardSize.y + 40.0f})->gameObject();
    auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
    scrollRect->vertical = false;
    GameObject* viewport = AddGroup(*scroll, "Viewport", {0.0f, 0.0f}, {kPageSize.x, kCardSize.y + 40.0f});
    scrollRect->viewport = static_cast<engine::RectTransform*>(viewport->transform());
    // Starts with zero width; LayOutCardRow widens it once the tab has made its cards.
    scrollRect->content = AddRect(*viewport, "Content", {0.0f, 0.0f}, {0.0f, kCardSize.y});
    return scrollRect;
}

void BuildTankCard(GameObject& root) {
    // The cast relies on RegisterCard registering the card templates with an
    // engine::RectTransform.
    static_cast<engine::RectTransform*>(root.transform())->SetSizeDelta(kCardSize);
    root.AddComponent<engine::Image>()->sprite = "shop_card";
    auto* card = root.AddComponent<TankCardItem>();
    // The button sits on the root, so the whole card is the press area.
    card->_button = root.AddComponent<engine::Button>();
    card->_tankIcon = AddImage(root, "Icon", "", {0.0f, 30.0f}, {220.0f, 180.0f});
    card->_levelTMP = AddLabel(root, "Level", "", {0.0f, -110.0f}, {220.0f, 60.0f}, 40.0f);
    card->_equippedGroup = AddImage(root, "Equipped", "tick", {90.0f, 120.0f}, {60.0f, 60.0f})->gameObject();
    // Over the whole card, so a locked card still takes the press (and ignores it).
    card->_lockGroup = AddImage(root, "Lock", "lock", {0.0f, 0.0f}, kCardSize)->gameObject();
    // Turned off so the image doesn't catch the press: it reaches the root's button, and
    // TankCardItem::OnClicked drops it while the lock is shown.
    card->_lockGroup->GetComponent<engine::Image>()->raycastTarget = false;
}

// One builder serves paints and decals, as both card types come from the same class template and
// share its field names.
template <class Card>
void BuildCosmeticCard(GameObject& root) {
    static_cast<engine::RectTransform*>(root.transform())->SetSizeDelta(kCardSize);
    root.AddComponent<engine::Image>()->sprite = "shop_card";
    auto* card = root.AddComponent<Card>();
    card->_selectButton = root.AddComponent<engine::Button>();
    card->_image = AddImage(root, "Icon", "", {0.0f, 30.0f}, {200.0f, 200.0f});
    card->_equipedGroup = AddImage(root, "Equipped", "tick", {90.0f, 120.0f}, {60.0f, 60.0f})->gameObject();
    // The claim button lives in the lock group: only a locked item can be bought.
    GameObject* lock = AddImage(root, "Lock", "lock", {0.0f, 0.0f}, kCardSize)->gameObject();
    // Presses on the lock image go through to the select button, which ignores them while locked;
    // the claim button below is an object of its own.
    lock->GetComponent<engine::Image>()->raycastTarget = false;
    card->_lockGroup = lock;
    card->_claimButton = AddButton(*lock, "ClaimButton", "btn_gem", {0.0f, -110.0f}, {220.0f, 80.0f});
    card->_priceTMP = AddLabel(*card->_claimButton->gameObject(), "Price", "", {0.0f, 0.0f}, {200.0f, 70.0f}, 40.0f);
}

ShopPopup::TabData AddTab(GameObject& root, ETabType type, const char* name, float x) {
    ShopPopup::TabData tab;
    tab.tabType = type;
    tab.selectButton =
        AddCaptionedButton(root, fmt::format("{0}TabButton", name), "btn_tab", {x, 380.0f}, {280.0f, 100.0f}, name);
    tab.selectedButton =
        AddImage(*tab.selectButton->gameObject(), "Selected", "btn_tab_selected", {0.0f, 0.0f}, {280.0f, 100.0f})
            ->gameObject();
    // The highlight covers the button it belongs to, so it must not catch that button's presses.
    tab.selectedButton->GetComponent<engine::Image>()->raycastTarget = false;
    // The pages share one place and size, which works because SelectTab shows just the chosen
    // tab's page.
    tab.content = AddGroup(root, fmt::format("{0}Tab", name), kPagePosition, kPageSize);
    return tab;
}

void BuildTankPage(GameObject& page) {
    auto* tab = page.AddComponent<TankTabUI>();
    // TankTabUI::Awake makes no cards without this template and the scroll row, so both have to be
    // set before the page wakes.
    tab->_tankCardItemPf = engine::Resources::LoadTemplate(kTankCardPath);
    tab->_cardWidth = kCardSize.x + 20.0f;
    tab->_scrollRect = AddScrollRow(page);
    tab->_upgradeButton = AddButton(page, "UpgradeButton", "btn_green", {-160.0f, -210.0f}, {360.0f, 120.0f});
    GameObject& upgrade = *tab->_upgradeButton->gameObject();
    tab->_upgradePriceTMP = AddLabel(upgrade, "Price", "", {30.0f, 0.0f}, {240.0f, 100.0f}, 48.0f);
    // Both icons share one spot on the button; UpdateButtons shows the one that fits the price's
    // currency.
    tab->_upgradeMoneyIcon =
        AddImage(upgrade, "MoneyIcon", "icon_money", {-120.0f, 0.0f}, {70.0f, 70.0f})->gameObject();
    tab->_upgradeGemIcon = AddImage(upgrade, "GemIcon", "icon_gem", {-120.0f, 0.0f}, {70.0f, 70.0f})->gameObject();
    // The icons lie on the upgrade button and would otherwise take presses meant for it.
    for (GameObject* icon : {tab->_upgradeMoneyIcon.Get(), tab->_upgradeGemIcon.Get()})
        icon->GetComponent<engine::Image>()->raycastTarget = false;
    tab->_upgradeAdsButton =
        AddCaptionedButton(page, "UpgradeAdsButton", "btn_video", {200.0f, -210.0f}, {360.0f, 120.0f}, "FREE");
}

template <class Tab>
void BuildCosmeticPage(GameObject& page, const char* cardPath) {
    auto* tab = page.AddComponent<Tab>();
    tab->_itemPf = engine::Resources::LoadTemplate(cardPath);
    tab->_cardWidth = kCardSize.x + 20.0f;
    tab->_scrollRect = AddScrollRow(page);
}

void BuildHeader(GameObject& root, ShopPopup& view) {
    view._tankDisplayNameTMP = AddLabel(root, "TankName", "", {-560.0f, 380.0f}, {600.0f, 90.0f}, 64.0f);
    view._upgradeLevelTMP = AddLabel(root, "UpgradeLevel", "", {-560.0f, 300.0f}, {600.0f, 70.0f}, 48.0f);
    view._tankProgressTMP = AddLabel(root, "Progress", "", {-560.0f, 230.0f}, {600.0f, 60.0f}, 40.0f);
    GameObject* pips = AddGroup(root, "Pips", {-560.0f, 170.0f}, {600.0f, 40.0f});
    // Ten pips, with centres from -270 to 270 in steps of 60. Their order matters, since the popup
    // lights them by position in _progressItems, and their number has to match
    // TankEconomy::kStepsPerModel for the pips to agree with the progress label.
    for (int i = 0; i < 10; ++i) {
        engine::Image* pip = AddImage(*pips, fmt::format("Pip{0}", i), "pip_on",
                                      {-270.0f + 60.0f * static_cast<float>(i), 0.0f}, {40.0f, 40.0f});
        pip->raycastTarget = false;
        view._progressItems.emplace_back(pip->gameObject());
    }
    // The stage's render target: here its text, under a drag area that turns the model.
    engine::Image* area = AddImage(root, "Preview", "", {-560.0f, -140.0f}, {640.0f, 520.0f});
    area->gameObject()->AddComponent<TankPreviewUI>();
    engine::Label* picture = AddLabel(*area->gameObject(), "Picture", "", {0.0f, 0.0f}, {620.0f, 500.0f}, 32.0f);
    picture->gameObject()->AddComponent<PreviewPicture>();
}

void BuildShopPopup(GameObject& root) {
    auto* view = AddView<ShopPopup>(root, Mosskit::EUILayer::Popup);
    AddBackdrop(root, 0.85f);
    AddImage(root, "Panel", "popup_panel", {0.0f, 0.0f}, {1840.0f, 1040.0f});
    view->_backButton = AddButton(root, "BackButton", "btn_close", {840.0f, 460.0f}, {120.0f, 120.0f});
    BuildHeader(root, *view);
    // The indices used below rely on this order: 0 is tank, 1 paint and 2 decal. The tab buttons
    // are 280 wide and 300 apart, which leaves gaps of 20.
    view->_tabDatas.push_back(AddTab(root, ETabType::Tank, "Tank", 0.0f));
    view->_tabDatas.push_back(AddTab(root, ETabType::Paint, "Paint", 300.0f));
    view->_tabDatas.push_back(AddTab(root, ETabType::Decal, "Decal", 600.0f));
    BuildTankPage(*view->_tabDatas[0].content);
    BuildCosmeticPage<ColorTabUI>(*view->_tabDatas[1].content, kPaintCardPath);
    BuildCosmeticPage<DecalTabUI>(*view->_tabDatas[2].content, kDecalCardPath);
}

// The builder is taken and captured by value, because a registered lambda can run after this call
// has returned, when a reference to the parameter would dangle. The cards ignore the JSON
// argument.
template <class Build>
void RegisterCard(const char* path, Build build) {
    engine::Resources::RegisterTemplate<engine::RectTransform>(
        path, [build](GameObject& root, const nlohmann::json&) { build(root); }, "Card");
}

}  // namespace

void RegisterShopTemplates() {
    // The popup's builder loads the card templates by path, so they are registered ahead of it.
    RegisterCard(kTankCardPath, BuildTankCard);
    RegisterCard(kPaintCardPath, BuildCosmeticCard<ColorCardItem>);
    RegisterCard(kDecalCardPath, BuildCosmeticCard<DecalCardItem>);
    engine::Resources::RegisterTemplate<engine::RectTransform>(
        "UI/ShopPopup", [](GameObject& root, const nlohmann::json&) { BuildShopPopup(root); });
}

}  // namespace Corvane
