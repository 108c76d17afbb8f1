#pragma once

#include <string>

namespace engine {

class World;

// A text view of what the UI shows, for tests, tools and the headless player. After a layout
// pass, each drawing canvas in draw order gets a header line ("Canvas UIRoot/Menu", root canvases
// with their sort order, then the parts of the canvas's own object, such as the input lock's
// "Group no raycasts"); below it its views, the active children of the canvas (bottom to top),
// each with its active descendants that carry an enabled UI component, one line per object,
// indented two spaces per level. What a scroll view has scrolled wholly out of its viewport is left
// out (ViewportClip); what is partly inside is listed:
//
//   Canvas HUD (sort 0)
//     MainMenu
//       Stage: Label "Stage <b>3</b>"
//       Shop: Image "btn_shop", Button
//       Locked: Image, Button (not interactable)
//       Health: Image fill 0.75
//       AimGroup: Group no raycasts, alpha 0.40
//
// Parts follow the component order: Label "text" (quotes, backslashes and line breaks escaped),
// Image ["sprite"] [fill f], Button, Toggle on|off, InputField "text" [focused], ScrollRect (x, y),
// Group [no raycasts] [not interactable]; "(not interactable)" marks a selectable that refuses
// input; "alpha a" is the effective alpha (canvas groups times the first graphic's colour alpha),
// shown when below 1. Numbers have two decimals. A nested canvas is listed in its own section.
std::string DumpScreen(World& world);

}  // namespace engine
