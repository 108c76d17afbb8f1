/*
 * Assembles the loading, fader and cheat views in code and registers a builder for each under its
 * "UI/" path. Registering stores only the function; the objects are made when a template is
 * instantiated. Each builder receives the view's root object, stretches it over its parent, adds
 * the view component and hands that component the child widgets it works with.
 */
#include "game/app/startup_view_templates.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/cheat_menu.h"
#include "game/screens/fader_menu.h"
#include "game/screens/loading_menu.h"
#include "game/screens/template_widgets.h"

#include <fmt/format.h>

#include <string>
#include <utility>

namespace Corvane {
namespace {

constexpr int kSegmentCount = 10;
constexpr engine::Vector2 kSegmentSize{80.0f, 40.0f};
// Distance between segment centres. With segments 80 wide, a pitch of 90 leaves gaps of 10.
constexpr float kSegmentPitch = 90.0f;
constexpr engine::Vector2 kButtonSize{220.0f, 80.0f};

// An image stretched over the whole view.
engine::Image* AddFullImage(engine::GameObject& view, std::string name) {
    // The zero size is only a placeholder, because FillParent sets the rect right after.
    engine::Image* image = AddImage(view, std::move(name), "", {0.0f, 0.0f}, {0.0f, 0.0f});
    FillParent(*image->gameObject());
    return image;
}

engine::Button* AddButton(engine::GameObject& parent, std::string name, engine::Vector2 position, std::string caption) {
    return AddCaptionedButton(parent, std::move(name), "", position, kButtonSize, std::move(caption));
}

void BuildLoadingMenu(engine::GameObject& view, const nlohmann::json&) {
    FillParent(view);
    AddFullImage(view, "Background")->color = engine::Color::black;
    // The bar is 90 * 10 = 900 wide, so it grows with the segment count and keeps a margin of 5 at
    // both ends.
    engine::Image* bar = AddImage(view, "Bar", "", {0.0f, -300.0f}, {kSegmentPitch * kSegmentCount, 60.0f});
    auto* menu = view.AddComponent<LoadingMenu>();
    // Over the menus, under the dialogs opened after it (the login's retry) and the tutorial.
    menu->_uiLayer = Mosskit::EUILayer::Popup;
    menu->_canDestroy = true;  // destroyed at the end of start-up
    for (int i = 0; i < kSegmentCount; ++i) {
        // Centres the row on the bar. With ten segments the middle index is 4.5, so segment 0 sits
        // at -4.5 * 90 = -405 and segment 9 at +405.
        const float x = (static_cast<float>(i) - 0.5f * (kSegmentCount - 1)) * kSegmentPitch;
        engine::Image* segment =
            AddImage(*bar->gameObject(), fmt::format("Segment{0}", i), "", {x, 0.0f}, kSegmentSize);
        // Every segment starts hidden, so a new bar looks empty until the menu turns them on.
        segment->gameObject()->SetActive(false);
        // Added from left to right, so an item's index matches its place on the bar.
        menu->_items.emplace_back(segment->gameObject());
    }
}

void BuildFaderMenu(engine::GameObject& view, const nlohmann::json&) {
    FillParent(view);
    AddFullImage(view, "Curtain")->color = engine::Color::black;
    // On a higher layer than the loading menu's Popup, so the curtain can cover the other views
    // during a level change.
    view.AddComponent<FaderMenu>()->_uiLayer = Mosskit::EUILayer::AlwaysOnTop;
}

void BuildCheatMenu(engine::GameObject& view, const nlohmann::json&) {
    FillParent(view);
    auto* menu = view.AddComponent<CheatMenu>();
    menu->_uiLayer = Mosskit::EUILayer::AlwaysOnTop;
    // A child of the view and not of the panel, so the button stays usable while the panel's group
    // is hidden.
    menu->_toggleButton = AddButton(view, "Toggle", {-840.0f, 480.0f}, "Cheat");

    engine::Image* panel = AddImage(view, "Panel", "", {-700.0f, 100.0f}, {480.0f, 640.0f});
    // Starts shown and blocking, so the toggle at wake hides it.
    menu->_cheatGroup = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    // Positions inside the panel are relative to its centre. The columns at -120 and +120 hold
    // buttons 220 wide, which leaves 20 between them and 10 to each edge of the 480 wide panel.
    menu->_increaseLevelButton = AddButton(*panel->gameObject(), "LevelUp", {-120.0f, 240.0f}, "Level +");
    menu->_decreaseLevelButton = AddButton(*panel->gameObject(), "LevelDown", {120.0f, 240.0f}, "Level -");
    menu->_increaseCoinButton = AddButton(*panel->gameObject(), "CoinUp", {-120.0f, 120.0f}, "Coin +100");
    menu->_decreaseCoinButton = AddButton(*panel->gameObject(), "CoinDown", {120.0f, 120.0f}, "Coin -100");
    // The same size as the buttons, so the field lines up with "SetLevel" beside it. The image and
    // the input field share one object.
    engine::Image* field = AddImage(*panel->gameObject(), "LevelInput", "", {-120.0f, 0.0f}, {220.0f, 80.0f});
    menu->_levelInputField = field->gameObject()->AddComponent<engine::InputField>();
    menu->_setLevelButton = AddButton(*panel->gameObject(), "SetLevel", {120.0f, 0.0f}, "Set level");
    menu->_toggleConsoleButton = AddButton(*panel->gameObject(), "Console", {0.0f, -120.0f}, "Console: True");
}

}  // namespace

void RegisterStartupViewTemplates() {
    // The part after "UI/" is the name MainManager opens the view by, so renaming a path means
    // changing those calls too.
    engine::Resources::RegisterTemplate<engine::RectTransform>("UI/LoadingMenu", BuildLoadingMenu);
    engine::Resources::RegisterTemplate<engine::RectTransform>("UI/FaderMenu", BuildFaderMenu);
    engine::Resources::RegisterTemplate<engine::RectTransform>("UI/CheatMenu", BuildCheatMenu);
}

}  // namespace Corvane
