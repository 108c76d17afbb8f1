#pragma once

#include <string>

namespace engine {
class SceneManager;
}

namespace Corvane {

// Name of the level scene the app plays first.
inline constexpr const char* kFirstLevelSceneName = "Level01";

// Everything the game reads from its content folder and builds in code, for the current world:
// the physics layers, the catalogue tables, every template (camera rig, level objects, shells,
// rockets and effects, barrels, enemy tanks and robots, one tank per catalogue row), the
// persistent scene "Main" and the level scenes of "<contentFolder>/scenes". Returns false when a
// table or the scene folder could not be read (the rest is still registered).
bool RegisterGameContent(engine::SceneManager& scenes, const std::string& contentFolder);

// Loads "Main" in place of everything, then the level scene on top of it, made the active scene
// (so what the level creates stays in it). Both complete at the ends of the next two frames.
void LoadMainWithLevel(engine::SceneManager& scenes, std::string levelSceneName);

}  // namespace Corvane
