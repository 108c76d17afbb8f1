/*
 * Binds the panel's buttons to handlers that act straight on the running game. Level presses end
 * in ChangeLevel, which writes the profile's index and reloads, while coin presses touch only the
 * profile. The singletons are looked up on each press, and a press does nothing when the one it
 * needs is absent.
 */
#include "game/screens/cheat_menu.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/sdk/debug_console.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_manager.h"
#include "game/app/main_manager.h"
#include "game/profile/user_data.h"

#include <fmt/format.h>

#include <charconv>

namespace Corvane {
namespace {
constexpr int32_t kCoinStep = 100;

// IsSpecificViewShown wants a view to fill in, which is dropped here. Without a UI manager the
// menu counts as closed.
bool IsMainMenuOpen() {
    Mosskit::BaseUIView* view = nullptr;
    return Mosskit::UIManager::I() != nullptr && Mosskit::UIManager::I()->IsSpecificViewShown("MainMenu", view);
}
}  // namespace

void CheatMenu::Awake() {
    const auto bind = [this](const engine::Ref<engine::Button>& button, void (CheatMenu::*action)()) {
        if (button) button->onClick.Add(this, action);
    };
    bind(_toggleButton, &CheatMenu::Toggle);
    bind(_increaseLevelButton, &CheatMenu::IncreaseLevel);
    bind(_decreaseLevelButton, &CheatMenu::DecreaseLevel);
    bind(_toggleConsoleButton, &CheatMenu::ToggleConsole);
    bind(_increaseCoinButton, &CheatMenu::IncreaseCoin);
    bind(_decreaseCoinButton, &CheatMenu::DecreaseCoin);
    bind(_setLevelButton, &CheatMenu::SetLevel);
    Toggle();
}

void CheatMenu::Toggle() {
    if (!_cheatGroup) return;
    // The raycast flag doubles as the panel's shown state and the alpha is derived from it, so a
    // hidden panel also lets presses through to what lies below.
    _cheatGroup->blocksRaycasts = !_cheatGroup->blocksRaycasts;
    _cheatGroup->SetAlpha(_cheatGroup->blocksRaycasts ? 1.0f : 0.0f);
}

void CheatMenu::IncreaseLevel() {
    if (UserData* profile = UserData::I()) ChangeLevel(profile->LevelIndex() + 1);
}

void CheatMenu::DecreaseLevel() {
    UserData* profile = UserData::I();
    // The first level has nothing below it.
    if (profile != nullptr && profile->LevelIndex() > 0) ChangeLevel(profile->LevelIndex() - 1);
}

void CheatMenu::SetLevel() {
    if (!_levelInputField) return;
    const std::string& text = _levelInputField->Text();
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The whole text must be one number: "12a" parses as 12 but stops before the end, an empty
    // field or an overflowing number sets the error, and "0" or "-3" falls below the first level.
    if (error != std::errc() || end != text.data() + text.size() || level < 1) {
        engine::Log::Error(fmt::format("\"{0}\" is not a level number", text), this);
        return;
    }
    // The field counts from 1 and the profile from 0, so "5" stores index 4.
    ChangeLevel(level - 1);
}

void CheatMenu::ChangeLevel(int levelIndex) {
    UserData* profile = UserData::I();
    MainManager* main = MainManager::I();
    if (profile == nullptr || main == nullptr || !IsMainMenuOpen()) return;
    // LoadLevel takes no index, so the new one has to be in the profile before the call.
    profile->SetLevelIndex(levelIndex);
    main->LoadLevel();
}

void CheatMenu::IncreaseCoin() {
    if (UserData* profile = UserData::I()) profile->AddCurrency(kCoinStep);
}

void CheatMenu::DecreaseCoin() {
    if (UserData* profile = UserData::I()) profile->SpendCoin(kCoinStep);
}

void CheatMenu::ToggleConsole() {
    auto* console = engine::World::Current().FindObjectOfType<engine::DebugConsole>();
    if (console == nullptr) return;
    console->popupEnabled = !console->popupEnabled;
    if (!_toggleConsoleButton) return;
    if (auto* label = _toggleConsoleButton->gameObject()->GetComponentInChildren<engine::Label>())
        label->text = fmt::format("Console: {0}", console->popupEnabled ? "True" : "False");
}

}  // namespace Corvane
