#pragma once

#include "engine/core/world.h"
#include "game/app/game_content.h"
#include "game/level/game_manager.h"
#include "game/profile/user_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

// The level scenes the game ships, as the level check and the level benchmark play them.

// Scene names of "<contentFolder>/scenes/*.json" in file name order, the order of play.
inline std::vector<std::string> ShippedLevelNames(const std::filesystem::path& contentFolder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(contentFolder / "scenes"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    for (const auto& file : files) names.push_back(nlohmann::json::parse(std::ifstream(file)).at("name"));
    return names;
}

// Registers the content with the world and loads the level on top of "Main" as the app does, at its
// place in the order of play (the n-th level at level index n - 1, so that its enemies have that
// level's strength), stepping frames of `frame` seconds until the level's objects have started.
// False when the content could not be read or the level did not come up.
inline bool LoadShippedLevel(engine::World& world, const std::string& contentFolder, const std::string& name,
                             float frame) {
    auto& scenes = world.Scenes();
    if (!Corvane::RegisterGameContent(scenes, contentFolder)) return false;
    const std::vector<std::string> names = ShippedLevelNames(contentFolder);
    const auto place = std::find(names.begin(), names.end(), name);
    if (place == names.end()) return false;
    Corvane::LoadMainWithLevel(scenes, name);
    world.Step(frame);  // "Main" is in; the level loads in the next frame and starts in the one after
    Corvane::UserData* profile = Corvane::UserData::I();
    if (profile == nullptr) return false;
    profile->SetLevelIndex(static_cast<int32_t>(place - names.begin()));
    for (int i = 0; i < 3; ++i) world.Step(frame);
    return Corvane::GameManager::I() != nullptr;
}

}  // namespace testing_support
