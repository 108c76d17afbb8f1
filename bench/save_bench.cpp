// A save and a load of the game's document: the profile with a few paints and decals bought, and
// the sound and vibration settings.

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "framework/save/save_manager.h"
#include "game/profile/user_data.h"
#include "tests/support/save_participants.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Each run builds its own world (one exists at a time) saving into a fresh temporary data folder,
// with a saved document on disk, so every save rotates a main file into the backup.
class SaveScene {
public:
    SaveScene()
        : _folder(std::filesystem::temp_directory_path() / ("corvane-save-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        engine::PlatformSettings settings;
        settings.dataFolder = _folder.string();
        world.System<engine::Platform>().SetSettings(settings);

        manager = engine::GameObject::Create("SaveManager")->AddComponent<Mosskit::SaveManager>();
        testing_support::SaveParticipants participants;
        profile = participants.profile;
        manager->Load();
        participants.sound->SetMusicVolume(0.8f);
        participants.sound->SetSFXVolume(0.65f);
        profile->SetLevelIndex(37);
        profile->SetUpgradeLevel(4);
        profile->SetUpgradeProgress(6);
        profile->SetTutorialState(Corvane::ETutorialState::Complete);
        profile->AddCurrency(128'450);
        for (int32_t row : {3, 1, 5}) profile->UnlockTankColor(row);
        for (int32_t row : {2, 4}) profile->UnlockTankDecal(row);
        profile->SetTankColorIndex(5);
        profile->SetTankDecalIndex(2);
        manager->Save();
    }
    ~SaveScene() {
        std::error_code ec;
        std::filesystem::remove_all(_folder, ec);
    }

    engine::World world;
    Mosskit::SaveManager* manager = nullptr;
    Corvane::UserData* profile = nullptr;

private:
    std::filesystem::path _folder;
};

// Collect, scramble, write the new file (flushed to the disk) and rotate: what every save costs.
void SaveDocument(benchmark::State& state) {
    SaveScene scene;
    for (auto _ : state) {
        scene.profile->SetDataChanged(true);
        if (!scene.manager->Save()) state.SkipWithError("the save failed");
    }
}
BENCHMARK(SaveDocument)->Unit(benchmark::kMicrosecond);

// Read, unscramble, parse and hand every participant its record.
void LoadDocumentFromFile(benchmark::State& state) {
    SaveScene scene;
    for (auto _ : state) scene.manager->Load();
}
BENCHMARK(LoadDocumentFromFile)->Unit(benchmark::kMicrosecond);

// The start-up path with the backend's copy: the same without the file.
void LoadDocumentFromText(benchmark::State& state) {
    SaveScene scene;
    std::string document;
    Mosskit::SaveManager::OnSave.Add([&](const std::string& text) { document = text; });
    scene.profile->SetDataChanged(true);
    scene.manager->Save();
    for (auto _ : state) scene.manager->Load(document);
}
BENCHMARK(LoadDocumentFromText)->Unit(benchmark::kMicrosecond);

}  // namespace
