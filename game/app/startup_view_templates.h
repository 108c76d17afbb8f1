#pragma once

namespace Corvane {

// Registers the view templates of start-up and level loading with Resources: "UI/LoadingMenu"
// (the bar "Bar" with ten segments "Segment0".."Segment9"), "UI/FaderMenu" (a full-screen
// "Curtain" that blocks input to the views below) and "UI/CheatMenu" (the button "Toggle" and
// the panel "Panel" with its buttons and the field "LevelInput").
void RegisterStartupViewTemplates();

}  // namespace Corvane
