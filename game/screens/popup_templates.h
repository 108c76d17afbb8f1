#pragma once

namespace Corvane {

// Registers the view templates of the popups and loading circles with engine::Resources, where
// the view manager loads them ("UI/<identifier>"): "FreeRewardPopup", "SettingsPopup",
// "TutorialPopup", "DialogPopup", "LoadingCircleMenu" and "LoadingCircleConnectionMenu". Each
// fills the 1920 x 1080 screen. All but the tutorial hint cover the screen with a backdrop that
// takes the pointer, so nothing below them can be pressed; the tutorial lets it pass through.
void RegisterPopupTemplates();

}  // namespace Corvane
