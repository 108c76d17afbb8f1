#pragma once

#include "engine/core/object.h"
#include "framework/ui/base_ui_view.h"

namespace engine {
class Button;
class CanvasGroup;
class InputField;
}  // namespace engine

namespace Corvane {

// The development builds' tool panel ("CheatMenu"): a toggle that shows or hides the panel,
// level up, down and set (while "MainMenu" is open, then the level is loaded again), money up and
// down by 100, and the debug console's floating popup. At wake it binds the buttons and toggles
// once, so the panel starts in the opposite of its template's visibility.
class CheatMenu final : public Mosskit::BaseUIView {
public:
    // Editor settings: the panel's widgets.
    engine::Ref<engine::Button> _toggleButton;
    engine::Ref<engine::Button> _increaseLevelButton;
    engine::Ref<engine::Button> _decreaseLevelButton;
    engine::Ref<engine::Button> _toggleConsoleButton;
    engine::Ref<engine::Button> _increaseCoinButton;
    engine::Ref<engine::Button> _decreaseCoinButton;
    engine::Ref<engine::Button> _setLevelButton;
    engine::Ref<engine::InputField> _levelInputField;  // the 1-based level number to set
    engine::Ref<engine::CanvasGroup> _cheatGroup;      // the panel

protected:
    void Awake() override;

private:
    void Toggle();
    void IncreaseLevel();
    void DecreaseLevel();
    void SetLevel();
    void IncreaseCoin();
    void DecreaseCoin();
    void ToggleConsole();
    // Sets the profile's level index and loads that level; only while "MainMenu" is open.
    void ChangeLevel(int levelIndex);
};

}  // namespace Corvane
