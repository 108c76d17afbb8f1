/*
 * Builds the popups, the tutorial hints and the loading circles as widget trees and registers each
 * under its view's identifier. A builder first calls AddView, which stretches the root, adds the
 * view component and sets its layer; it then adds the widgets and stores in the component those
 * the view has to reach later. The hints have no backdrop, because the player must press what lies
 * beneath them.
 */
#include "game/screens/popup_templates.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/rect_transform_extension.h"
#include "framework/ui/base_ui_view.h"
#include "game/screens/dialog_popup.h"
#include "game/screens/free_reward_popup.h"
#include "game/screens/popup_widgets.h"
#include "game/screens/setting_popup.h"
#include "game/screens/tutorial_popup.h"

#include <string>
#include <utility>

namespace Corvane {
namespace {

using engine::GameObject;
using engine::Vector2;
using Mosskit::EUILayer;
using namespace PopupWidgets;

void BuildFreeRewardPopup(GameObject& root) {
    auto* view = AddView<FreeRewardPopup>(root, EUILayer::Popup);
    // Added before the panel and the buttons so that it lies beneath them and takes just the
    // presses they miss.
    AddBackdrop(root, 0.75f);
    AddPanel(root, {1200.0f, 760.0f}, "FREE REWARD");
    // The button fits into the panel's top right corner: 1200 / 2 - 60 = 540 and 760 / 2 - 60 =
    // 320. A new panel size needs a new position here.
    view->_backButton = AddButton(root, "BackButton", "btn_close", {540.0f, 320.0f}, {120.0f, 120.0f});
    view->_freeRewardButton = AddImage(root, "FreeRewardButton", "btn_free_money", {-280.0f, 40.0f}, {460.0f, 260.0f})
                                  ->gameObject()
                                  ->AddComponent<engine::Button>();
    // Made by hand because AddCaptionedButton returns the button alone, while this popup needs the
    // label to fill in its text.
    view->_freeRewardTMP =
        AddLabel(*view->_freeRewardButton->gameObject(), "Amount", "", {0.0f, -70.0f}, {400.0f, 80.0f}, 56.0f);
    view->_freeGemButton =
        AddCaptionedButton(root, "FreeGemButton", "btn_free_gem", {280.0f, 40.0f}, {460.0f, 260.0f}, "FREE GEMS");
    view->_tapjoyButton =
        AddCaptionedButton(root, "TapjoyButton", "btn_offerwall", {0.0f, -240.0f}, {700.0f, 140.0f}, "MORE GEMS");
}

void BuildSettingsPopup(GameObject& root) {
    auto* view = AddView<SettingPopup>(root, EUILayer::Popup);
    AddBackdrop(root, 0.75f);
    AddPanel(root, {1000.0f, 700.0f}, "SETTINGS");
    // The same corner rule as in the free-reward popup: 1000 / 2 - 60 = 440 and 700 / 2 - 60 =
    // 290.
    view->_backButton = AddButton(root, "BackButton", "btn_close", {440.0f, 290.0f}, {120.0f, 120.0f});
    view->_vibrateButton = AddButton(root, "VibrateButton", "btn_vibrate", {-200.0f, -20.0f}, {280.0f, 280.0f});
    // Kept as an object of its own, so the tick can be switched on and off while the button stays
    // visible.
    view->_vibrateTick =
        AddImage(*view->_vibrateButton->gameObject(), "Tick", "tick", {100.0f, -100.0f}, {100.0f, 100.0f})
            ->gameObject();
    view->_musicButton = AddButton(root, "MusicButton", "btn_sound", {200.0f, -20.0f}, {280.0f, 280.0f});
    view->_soundTick =
        AddImage(*view->_musicButton->gameObject(), "Tick", "tick", {100.0f, -100.0f}, {100.0f, 100.0f})->gameObject();
}

// A pointing hand and a line of text. Each hint points at the widget of its step: the aim button
// (lower right of the battle screen), the shop button (left edge of the main menu) and the
// upgrade button (bottom of the shop).
GameObject* AddHint(GameObject& view, std::string name, Vector2 hand, Vector2 text, std::string caption) {
    // Centred on the view, so the hand and the text are placed from the middle of the screen, as
    // the main menu's widgets are.
    GameObject* hint = AddRect(view, std::move(name), {0.0f, 0.0f}, {1920.0f, 1080.0f})->gameObject();
    AddImage(*hint, "Hand", "tutorial_hand", hand, {160.0f, 160.0f});
    AddLabel(*hint, "Text", std::move(caption), text, {800.0f, 100.0f}, 56.0f);
    return hint;
}

void BuildTutorialPopup(GameObject& root) {
    auto* view = AddView<TutorialPopup>(root, EUILayer::AlwaysOnTop);
    view->_canDestroy = true;
    // The hint sits over the very widgets it points at: presses go through to them.
    root.AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    // These hand positions repeat the layout of other templates and must move with it. The hand at
    // (640, -260) falls on the aim button, centred at (700, -300) and 260 wide; the one at (-680,
    // 120) falls on the shop button, centred at (-760, 120) and 240 wide.
    view->_tutorialShoot = AddHint(root, "Shoot", {640.0f, -260.0f}, {300.0f, -80.0f}, "Hold to aim, release to shoot");
    view->_tutorialOpenShop = AddHint(root, "OpenShop", {-680.0f, 120.0f}, {-300.0f, 260.0f}, "Open the shop");
    view->_tutorialUpgrade = AddHint(root, "Upgrade", {0.0f, -300.0f}, {0.0f, -120.0f}, "Upgrade your tank");
}

void BuildDialogPopup(GameObject& root) {
    auto* view = AddView<DialogPopup>(root, EUILayer::Popup);
    AddBackdrop(root, 0.75f);
    AddImage(root, "Panel", "popup_panel", {0.0f, 0.0f}, {1000.0f, 560.0f});
    // The message and the button's caption start empty and are reached by reference, so this
    // template fixes just the layout of a dialog.
    view->_desTMP = AddLabel(root, "Message", "", {0.0f, 70.0f}, {880.0f, 300.0f}, 48.0f);
    view->_button = AddButton(root, "Button", "btn_green", {0.0f, -170.0f}, {400.0f, 130.0f});
    view->_buttonTMP = AddLabel(*view->_button->gameObject(), "Caption", "", {0.0f, 0.0f}, {400.0f, 130.0f}, 52.0f);
}

void BuildLoadingCircle(GameObject& root, EUILayer layer) {
    // The plain base view is enough, as no widget has to be reached after building.
    AddView<Mosskit::BaseUIView>(root, layer);
    AddBackdrop(root, 0.5f);
    AddImage(root, "Circle", "loading_circle", {0.0f, 0.0f}, {180.0f, 180.0f});
}

}  // namespace

// The names are part of the contract with the code that opens the views: PreBattleGroupUI opens
// "FreeRewardPopup" by this very string, so both must change together.
void RegisterPopupTemplates() {
    Register("FreeRewardPopup", BuildFreeRewardPopup);
    Register("SettingsPopup", BuildSettingsPopup);
    Register("TutorialPopup", BuildTutorialPopup);
    Register("DialogPopup", BuildDialogPopup);
    // Register passes the root alone to a builder, so the lambda supplies the layer.
    Register("LoadingCircleMenu", [](GameObject& root) { BuildLoadingCircle(root, EUILayer::Popup); });
    // Over every popup: nothing can be done while the connection is lost.
    Register("LoadingCircleConnectionMenu", [](GameObject& root) { BuildLoadingCircle(root, EUILayer::AlwaysOnTop); });
}

}  // namespace Corvane
