#pragma once

#include <string_view>

namespace Corvane {

// The radar arrow's template, pooled by the battle HUD's radar.
inline constexpr std::string_view kTargetArrowTemplatePath = "UI/TargetArrow";

// Registers "UI/MainMenu" (the pre-battle group and the battle HUD over the 1920 x 1080 screen)
// and the radar arrow with engine::Resources. Widgets are named for the UI driver's paths:
// "MainMenu/AimButton" (one aim button, shown by whichever group is up), "MainMenu/PreBattleGroup/
// ShopButton", "MainMenu/BattleGroup/SettingsRestartGroup/RestartButton" and so on.
void RegisterMainMenuTemplates();

}  // namespace Corvane
