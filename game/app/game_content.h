#pragma once

#include <string>

namespace engine {
class SceneManager;
}

namespace Corvane {

// Name of the level scene of the first row of the level table.
inline constexpr const char* kFirstLevelSceneName = "Level01";

// Everything the game reads from its content folder and builds in code, for the current world:
// the physics layers, the catalogue and level tables, the sound assets, every template (camera
// rig, level objects, shells and effects, barrels, enemy tanks and robots, one tank per catalogue
// row, the views of start-up and the popups), the persistent scene "Main" and the level scenes of
// "<contentFolder>/scenes". Returns false when a table or the scene folder could not be read (the
// rest is still registered).
bool RegisterGameContent(engine::SceneManager& scenes, const std::string& contentFolder);

// The publisher SDK's settings from "<contentFolder>/config/OrvexConfig.json", its plugin template
// and its load-time hook (the plugin is made when the first scene has loaded). False when the
// settings could not be read.
bool RegisterPublisherSdk(const std::string& contentFolder);

// For tests and tools that play one level: loads "Main" in place of everything with its launch
// turned off, then the level scene on top of it, made the active scene (so what the level creates
// stays in it). Both complete at the ends of the next two frames.
void LoadMainWithLevel(engine::SceneManager& scenes, std::string levelSceneName);

}  // namespace Corvane
