#include "game/app/startup_view_templates.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/rect_transform_extension.h"
#include "game/app/view_widgets.h"
#include "game/screens/cheat_menu.h"
#include "game/screens/fader_menu.h"
#include "game/screens/loading_menu.h"

#include <fmt/format.h>

namespace Corvane {
namespace {

constexpr int kSegmentCount = 10;
constexpr engine::Vector2 kSegmentSize{80.0f, 40.0f};
constexpr float kSegmentPitch = 90.0f;

void StretchRoot(engine::GameObject& view) {
    Mosskit::RectTransformExtension::StretchFullParent(*static_cast<engine::RectTransform*>(view.transform()));
}

void BuildLoadingMenu(engine::GameObject& view, const nlohmann::json&) {
    StretchRoot(view);
    AddFullImage("Background", view.transform())->color = engine::Color::black;
    engine::Image* bar = AddImage("Bar", view.transform(), {0.0f, -300.0f}, {kSegmentPitch * kSegmentCount, 60.0f});
    auto* menu = view.AddComponent<LoadingMenu>();
    menu->_uiLayer = Mosskit::EUILayer::AlwaysOnTop;
    menu->_canDestroy = true;  // destroyed at the end of start-up
    for (int i = 0; i < kSegmentCount; ++i) {
        const float x = (static_cast<float>(i) - 0.5f * (kSegmentCount - 1)) * kSegmentPitch;
        engine::Image* segment = AddImage(fmt::format("Segment{0}", i), bar->transform(), {x, 0.0f}, kSegmentSize);
        segment->gameObject()->SetActive(false);
        menu->_items.emplace_back(segment->gameObject());
    }
}

void BuildFaderMenu(engine::GameObject& view, const nlohmann::json&) {
    StretchRoot(view);
    AddFullImage("Curtain", view.transform())->color = engine::Color::black;
    view.AddComponent<FaderMenu>()->_uiLayer = Mosskit::EUILayer::AlwaysOnTop;
}

void BuildCheatMenu(engine::GameObject& view, const nlohmann::json&) {
    StretchRoot(view);
    auto* menu = view.AddComponent<CheatMenu>();
    menu->_uiLayer = Mosskit::EUILayer::AlwaysOnTop;
    menu->_toggleButton = AddButton("Toggle", view.transform(), {-840.0f, 480.0f}, "Cheat");

    engine::Image* panel = AddImage("Panel", view.transform(), {-700.0f, 100.0f}, {480.0f, 640.0f});
    // Starts shown and blocking, so the toggle at wake hides it.
    menu->_cheatGroup = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    menu->_increaseLevelButton = AddButton("LevelUp", panel->transform(), {-120.0f, 240.0f}, "Level +");
    menu->_decreaseLevelButton = AddButton("LevelDown", panel->transform(), {120.0f, 240.0f}, "Level -");
    menu->_increaseCoinButton = AddButton("CoinUp", panel->transform(), {-120.0f, 120.0f}, "Coin +100");
    menu->_decreaseCoinButton = AddButton("CoinDown", panel->transform(), {120.0f, 120.0f}, "Coin -100");
    engine::Image* field = AddImage("LevelInput", panel->transform(), {-120.0f, 0.0f}, {220.0f, 80.0f});
    menu->_levelInputField = field->gameObject()->AddComponent<engine::InputField>();
    menu->_setLevelButton = AddButton("SetLevel", panel->transform(), {120.0f, 0.0f}, "Set level");
    menu->_toggleConsoleButton = AddButton("Console", panel->transform(), {0.0f, -120.0f}, "Console: True");
}

}  // namespace

void RegisterStartupViewTemplates() {
    engine::Resources::RegisterTemplate<engine::RectTransform>("UI/LoadingMenu", BuildLoadingMenu);
    engine::Resources::RegisterTemplate<engine::RectTransform>("UI/FaderMenu", BuildFaderMenu);
    engine::Resources::RegisterTemplate<engine::RectTransform>("UI/CheatMenu", BuildCheatMenu);
}

}  // namespace Corvane
