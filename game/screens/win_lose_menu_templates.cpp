/*
 * Builds the win and lose screens in code and registers one builder for each. A builder adds the
 * view component to the root first, then the backdrop, the panel and the widgets, and stores in
 * the view's fields the widgets that the view drives.
 */
#include "game/screens/win_lose_menu_templates.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/lose_menu.h"
#include "game/screens/template_widgets.h"
#include "game/screens/win_menu.h"

namespace Corvane {
namespace {

using engine::GameObject;
using Mosskit::EUILayer;

// The template's JSON argument is unused: the layout is fixed here. Offsets are to widget centres,
// so the x2 button at -110 with height 150 spans -35 to -185, and the next button starts 30 pixels
// lower, at -215.
void BuildWinMenu(GameObject& root, const nlohmann::json&) {
    auto* view = AddView<WinMenu>(root, EUILayer::Menu);
    AddBackdrop(root, 0.75f);
    AddPanel(root, {1000.0f, 720.0f}, "LEVEL COMPLETE");
    view->_rewardAmountTMP = AddLabel(root, "RewardAmount", "0", {0.0f, 90.0f}, {600.0f, 140.0f}, 96.0f);
    // WinMenu::Awake skips an empty button field, so a button not stored here would show but do
    // nothing when pressed.
    view->_x2RewardButton =
        AddCaptionedButton(root, "X2RewardButton", "btn_video", {0.0f, -110.0f}, {520.0f, 150.0f}, "x2 REWARD");
    view->_nextButton = AddCaptionedButton(root, "NextButton", "btn_green", {0.0f, -270.0f}, {360.0f, 110.0f}, "NEXT");
}

void BuildLoseMenu(GameObject& root, const nlohmann::json&) {
    auto* view = AddView<LoseMenu>(root, EUILayer::Menu);
    AddBackdrop(root, 0.75f);
    AddPanel(root, {1000.0f, 860.0f}, "DEFEATED");
    engine::Image* clock = AddImage(root, "Clock", "clock_back", {0.0f, 150.0f}, {260.0f, 260.0f});
    // A child of the clock with the same size and no offset, so it covers the clock's back
    // exactly.
    engine::Image* fill = AddImage(*clock->gameObject(), "ClockFill", "clock_fill", {0.0f, 0.0f}, {260.0f, 260.0f});
    // A filled image can be drawn in part, which lets it show the time left.
    fill->type = engine::ImageType::Filled;
    view->_clockFill = fill;
    view->_clockTMP = AddLabel(*clock->gameObject(), "ClockText", "6", {0.0f, 0.0f}, {200.0f, 160.0f}, 120.0f);
    view->_rewardAmountTMP = AddLabel(root, "RewardAmount", "0", {0.0f, -50.0f}, {600.0f, 100.0f}, 72.0f);
    view->_continueButton =
        AddCaptionedButton(root, "ContinueButton", "btn_video", {0.0f, -190.0f}, {520.0f, 150.0f}, "REVIVE");
    view->_retryButton =
        AddCaptionedButton(root, "RetryButton", "btn_grey", {0.0f, -340.0f}, {360.0f, 100.0f}, "NO THANKS");
    // Shown only once the countdown nears its end.
    view->_retryButton->gameObject()->SetActive(false);
}

}  // namespace

void RegisterWinLoseMenuTemplates() {
    engine::Resources::RegisterTemplate<engine::RectTransform>("UI/WinMenu", BuildWinMenu);
    engine::Resources::RegisterTemplate<engine::RectTransform>("UI/LoseMenu", BuildLoseMenu);
}

}  // namespace Corvane
