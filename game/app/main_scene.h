#pragma once

namespace Corvane {

// The persistent scene every level is loaded on top of.
inline constexpr const char* kMainSceneName = "Main";

// Builds the objects of "Main" into the scene being built: the view manager on the UI root, the
// profile, the sound and haptics managers, the app-root manager holding the catalogue tables
// registered with Resources, the game's sound facade and the bridge to the publisher SDK.
void BuildMainScene();

}  // namespace Corvane
