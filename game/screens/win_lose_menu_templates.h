#pragma once

namespace Corvane {

// Registers the view templates "WinMenu" and "LoseMenu" with engine::Resources ("UI/<identifier>").
// Each fills the 1920 x 1080 screen on the menu layer behind a dimmed backdrop that takes the
// pointer, with a panel in the middle: the reward label, then the buttons below it.
void RegisterWinLoseMenuTemplates();

}  // namespace Corvane
