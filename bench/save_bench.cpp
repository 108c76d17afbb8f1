// A save and a load of the game's document: the profile with a few paints and decals bought, and
// the sound and vibration settings records.

#include "engine/content/json_record.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "framework/save/save_manager.h"
#include "game/profile/user_data.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

struct SoundSave {
    bool musicStatus = true;
    bool sfxStatus = true;
    float musicVolume = 0.8f;
    float sfxVolume = 0.65f;
};
ENGINE_JSON_RECORD(SoundSave, musicStatus, sfxStatus, musicVolume, sfxVolume)

struct VibrationSave {
    bool status = true;
};
ENGINE_JSON_RECORD(VibrationSave, status)

template <class R>
class Settings final : public Mosskit::ISaveable {
public:
    explicit Settings(std::string key) : _key(std::move(key)) {}
    std::string SaveKey() const override { return _key; }
    bool DataChanged() const override { return false; }
    void SetDataChanged(bool) override {}
    std::string GetData() override { return ToJson(_record); }
    void SetData(const std::string& data) override {
        _record = R{};
        if (!data.empty()) FromJson(data, _record);
    }
    void OnAllDataLoaded() override {}

private:
    std::string _key;
    R _record;
};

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
        profile = engine::GameObject::Create("UserData")->AddComponent<Corvane::UserData>();
        Mosskit::SaveManager::RegisterSaveData(profile);
        Mosskit::SaveManager::RegisterSaveData(&_sound);
        Mosskit::SaveManager::RegisterSaveData(&_vibration);
        manager->Load();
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
    Settings<SoundSave> _sound{"SoundManager"};
    Settings<VibrationSave> _vibration{"VibrationManager"};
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
