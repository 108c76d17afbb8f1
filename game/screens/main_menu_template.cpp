/*
 * Builds the widget trees of the in-level menu and of the radar arrow in code, and registers both
 * builders under their resource paths. The menu's builder puts the view on the root, then has one
 * builder per group create that group's widgets and store in its component the references it works
 * with. Smaller builders add the energy pips, the hit alerts and the radar to the battle group.
 * The aim button comes last, since both groups must exist to be handed it.
 */
#include "game/screens/main_menu_template.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/pool/pool.h"
#include "game/screens/aim_button.h"
#include "game/screens/battle_group_ui.h"
#include "game/screens/currency_bars.h"
#include "game/screens/energy_ui.h"
#include "game/screens/hit_alert_ui.h"
#include "game/screens/main_menu.h"
#include "game/screens/pre_battle_group_ui.h"
#include "game/screens/target_radar_ui.h"
#include "game/screens/template_widgets.h"

#include <string>
#include <utility>

namespace Corvane {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr Vector2 kScreen{1920.0f, 1080.0f};

// A group over the whole view, built hidden: the menu shows one group when it opens.
GameObject& AddGroup(GameObject& view, std::string name) {
    GameObject* group = AddRect(view, std::move(name), {0.0f, 0.0f}, {0.0f, 0.0f})->gameObject();
    FillParent(*group);
    // Deactivated before the caller adds the group's component. PreBattleGroupUI::Awake hooks just
    // the buttons already set, so it must not wake while its widgets are still being made.
    group->SetActive(false);
    return *group;
}

engine::Image* AddFilledImage(GameObject& parent, std::string name, std::string sprite, Vector2 position,
                              Vector2 size) {
    engine::Image* image = AddDecoration(parent, std::move(name), std::move(sprite), position, size);
    // A filled image can draw a fraction of its sprite, so the health and reload bars change
    // without being resized.
    image->type = engine::ImageType::Filled;
    return image;
}

// TBar needs no common base: a component with the members _iconRectTf, _tmp and _plusButton fits.
// The amount, 180 wide, spans -90 to 90 and leaves the two ends of the 340-wide bar to the icon
// and the plus button.
template <class TBar>
void AddCurrencyBar(GameObject& parent, std::string name, std::string icon, Vector2 position) {
    GameObject* object =
        AddDecoration(parent, std::move(name), "bar_currency", position, {340.0f, 100.0f})->gameObject();
    auto* bar = object->AddComponent<TBar>();
    bar->_iconRectTf = AddDecoration(*object, "Icon", std::move(icon), {-130.0f, 0.0f}, {90.0f, 90.0f})->Rect();
    bar->_tmp = AddLabel(*object, "Amount", "0", {0.0f, 0.0f}, {180.0f, 90.0f}, 48.0f);
    bar->_plusButton = AddButton(*object, "PlusButton", "btn_plus", {135.0f, 0.0f}, {80.0f, 80.0f});
}

// Called once for each group with the same position, so the button does not seem to move when the
// groups swap.
void AddSettingsButton(GameObject& parent, Vector2 position) {
    engine::Button* button = AddButton(parent, "SettingsButton", "btn_settings", position, {120.0f, 120.0f});
    button->gameObject()->AddComponent<SettingsButton>()->_button = button;
}

PreBattleGroupUI* BuildPreBattleGroup(GameObject& view) {
    GameObject& group = AddGroup(view, "PreBattleGroup");
    auto* ui = group.AddComponent<PreBattleGroupUI>();
    AddLabel(group, "StageTitle", "STAGE", {0.0f, 450.0f}, {400.0f, 80.0f}, 48.0f);
    ui->_stageNumberTMP = AddLabel(group, "StageNumber", "1", {0.0f, 370.0f}, {400.0f, 100.0f}, 80.0f);
    // The shop sits at the left edge, where the shop step's tutorial hand points.
    ui->_shopButton = AddCaptionedButton(group, "ShopButton", "btn_shop", {-760.0f, 120.0f}, {240.0f, 200.0f}, "SHOP");
    // A child of the shop button, so hiding the button on the first level hides the dot as well.
    ui->_shopRedDot =
        AddDecoration(*ui->_shopButton->gameObject(), "RedDot", "red_dot", {100.0f, 80.0f}, {50.0f, 50.0f})
            ->gameObject();
    ui->_freeRewardButton =
        AddCaptionedButton(group, "FreeRewardButton", "btn_free", {-760.0f, -140.0f}, {240.0f, 200.0f}, "FREE");
    AddCurrencyBar<MoneyBar>(group, "MoneyBar", "icon_money", {180.0f, 470.0f});
    AddCurrencyBar<GemBar>(group, "GemBar", "icon_gem", {560.0f, 470.0f});
    AddSettingsButton(group, {850.0f, 470.0f});
    return ui;
}

void BuildEnergy(GameObject& group) {
    GameObject* energy = AddRect(group, "Energy", {700.0f, -470.0f}, {300.0f, 80.0f})->gameObject();
    auto* ui = energy->AddComponent<EnergyUI>();
    for (int i = 0; i < PlayerTank::MAX_ENERGY; ++i) {
        // Pips 0, 1 and 2 land at x = -90, 0 and 90, so the row is centred for three; a different
        // MAX_ENERGY needs another start offset or spacing. The elements are stored from left to
        // right.
        ui->_elements.emplace_back(AddDecoration(*energy, "Pip" + std::to_string(i), "energy_pip",
                                                 {-90.0f + 90.0f * static_cast<float>(i), 0.0f}, {70.0f, 70.0f})
                                       ->gameObject());
    }
    ui->_circle = AddDecoration(*energy, "Circle", "energy_circle", {0.0f, 0.0f}, {300.0f, 100.0f})->gameObject();
}

void BuildHitAlerts(GameObject& group) {
    GameObject* alerts = AddRect(group, "HitAlerts", {0.0f, 0.0f}, {0.0f, 0.0f})->gameObject();
    FillParent(*alerts);
    auto* ui = alerts->AddComponent<HitAlertUI>();
    // The order of the rows becomes the index in _alerts: 0 is top left, 1 top right, 2 bottom
    // left, 3 bottom right. Each 400-pixel picture ends flush with the screen's edges: 760 + 200 =
    // 960 and 340 + 200 = 540, half of 1920 and of 1080.
    const struct {
        const char* name;
        Vector2 position;
    } corners[] = {{"TopLeft", {-760.0f, 340.0f}},
                   {"TopRight", {760.0f, 340.0f}},
                   {"BottomLeft", {-760.0f, -340.0f}},
                   {"BottomRight", {760.0f, -340.0f}}};
    for (const auto& corner : corners) {
        GameObject* alert =
            AddDecoration(*alerts, corner.name, "hit_alert", corner.position, {400.0f, 400.0f})->gameObject();
        auto* fade = alert->AddComponent<engine::CanvasGroup>();
        // Hidden by its alpha while the object itself stays active.
        fade->SetAlpha(0.0f);
        ui->_alerts.emplace_back(fade);
    }
}

void BuildRadar(GameObject& group) {
    GameObject* radar = AddRect(group, "TargetRadar", {0.0f, 0.0f}, {0.0f, 0.0f})->gameObject();
    FillParent(*radar);
    auto* ui = radar->AddComponent<TargetRadarUI>();
    // Arrows turn about the aim centre, the middle of the screen.
    GameObject* poolObject = AddRect(*radar, "ArrowPool", {0.0f, 0.0f}, {10.0f, 10.0f})->gameObject();
    auto* pool = poolObject->AddComponent<Mosskit::Pool>();
    // This runs when the menu is built, so the arrow's template must be registered by then;
    // RegisterMainMenuTemplates puts it first.
    pool->_objectToPool = engine::Resources::LoadTemplate(kTargetArrowTemplatePath);
    // It grows: each live enemy keeps its own arrow.
    pool->_autoExpandPool = true;
    ui->_pool = pool;
}

BattleGroupUI* BuildBattleGroup(GameObject& view) {
    GameObject& group = AddGroup(view, "BattleGroup");
    auto* ui = group.AddComponent<BattleGroupUI>();

    GameObject* aimGroup = AddRect(group, "AimGroup", {0.0f, 0.0f}, {0.0f, 0.0f})->gameObject();
    FillParent(*aimGroup);
    AddDecoration(*aimGroup, "Scope", "aim_scope", {0.0f, 0.0f}, kScreen);
    auto* aimFade = aimGroup->AddComponent<engine::CanvasGroup>();
    aimFade->blocksRaycasts = false;  // over the whole screen while the finger aims
    ui->_aimGroup = aimFade;
    ui->_normalCrosshair =
        AddDecoration(group, "NormalCrosshair", "crosshair", {0.0f, 0.0f}, {120.0f, 120.0f})->gameObject();

    // A fixed text caption in spite of its name; the component keeps a reference just to the count
    // beside it.
    AddLabel(group, "EnemyIcon", "KILLS", {-120.0f, 470.0f}, {200.0f, 80.0f}, 40.0f);
    ui->_enemyCountTMP = AddLabel(group, "EnemyCount", "0/0", {60.0f, 470.0f}, {200.0f, 80.0f}, 56.0f);
    GameObject* health =
        AddDecoration(group, "PlayerHP", "bar_frame", {-600.0f, 470.0f}, {520.0f, 50.0f})->gameObject();
    // The fill is 500 x 36 inside a 520 x 50 frame, which leaves a border of 10 pixels at the ends
    // and 7 above and below.
    ui->_playerHPImage = AddFilledImage(*health, "Fill", "bar_health", {0.0f, 0.0f}, {500.0f, 36.0f});

    // Both buttons hang under one object, so a single SetActive shows or hides the pair.
    GameObject* buttons = AddRect(group, "SettingsRestartGroup", {0.0f, 0.0f}, {0.0f, 0.0f})->gameObject();
    FillParent(*buttons);
    ui->_settingsRestartGroup = buttons;
    AddSettingsButton(*buttons, {850.0f, 470.0f});
    ui->_restartButton = AddButton(*buttons, "RestartButton", "btn_restart", {700.0f, 470.0f}, {120.0f, 120.0f});

    ui->_reloadingBar =
        AddDecoration(group, "ReloadingBar", "bar_frame", {700.0f, -130.0f}, {300.0f, 40.0f})->gameObject();
    ui->_reloadingBarFill = AddFilledImage(*ui->_reloadingBar, "Fill", "bar_reload", {0.0f, 0.0f}, {290.0f, 30.0f});

    BuildEnergy(group);
    BuildHitAlerts(group);
    BuildRadar(group);
    return ui;
}

void BuildMainMenu(GameObject& root) {
    FillParent(root);
    auto* menu = root.AddComponent<MainMenu>();
    menu->_uiLayer = Mosskit::EUILayer::Menu;
    // An empty rect with nothing to draw: MainMenu::GetCenterAimScreenPos reads its position.
    menu->_aimCenterTf = AddRect(root, "AimCenter", {0.0f, 0.0f}, {10.0f, 10.0f});
    menu->_preBattleGroup = BuildPreBattleGroup(root);
    menu->_battleGroup = BuildBattleGroup(root);
    // One aim button for both groups, at the lower right where the first tutorial hand points.
    GameObject* aim = AddImage(root, "AimButton", "btn_aim", {700.0f, -300.0f}, {260.0f, 260.0f})->gameObject();
    aim->AddComponent<AimButton>();
    // Hidden until a group asks for it, as PreBattleGroupUI::OnEnable does. It is a child of the
    // root and not of a group, so deactivating either group leaves it as it is.
    aim->SetActive(false);
    menu->_preBattleGroup->_aimButton = aim;
    menu->_battleGroup->_aimButton = aim;
}

// An arrow along +x from the aim centre, so its rotation about Z points it.
void BuildTargetArrow(GameObject& root) {
    // The cast relies on the registration below, which names RectTransform as the type of the
    // root's transform.
    auto* rect = static_cast<engine::RectTransform*>(root.transform());
    rect->SetSizeDelta({10.0f, 10.0f});
    auto* arrow = root.AddComponent<TargetArrowUI>();
    arrow->_canvasGroup = root.AddComponent<engine::CanvasGroup>();
    arrow->_canvasGroup->blocksRaycasts = false;
    // A new arrow starts invisible, and with raycasts off it does not catch presses meant for the
    // widgets under it.
    arrow->_canvasGroup->SetAlpha(0.0f);
    // The picture sits 300 pixels from the root's centre, so turning the root swings it around the
    // aim centre: half a turn takes it from x = 300 to x = -300.
    AddDecoration(root, "Arrow", "target_arrow", {300.0f, 0.0f}, {80.0f, 80.0f});
}

}  // namespace

void RegisterMainMenuTemplates() {
    // Both builders ignore the JSON argument, since their layouts are fixed in code.
    engine::Resources::RegisterTemplate<engine::RectTransform>(
        std::string(kTargetArrowTemplatePath), [](GameObject& root, const nlohmann::json&) { BuildTargetArrow(root); });
    engine::Resources::RegisterTemplate<engine::RectTransform>(
        "UI/MainMenu", [](GameObject& root, const nlohmann::json&) { BuildMainMenu(root); });
}

}  // namespace Corvane
