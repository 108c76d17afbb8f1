// The built executable run as a child process, as a player's device runs the app: killed at a
// random moment of play and started again, it finds the profile it last saved or the one before;
// and it plays against the backend it is pointed at.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/platform/read_file.h"
#include "framework/save/save_manager.h"
#include "game/profile/user_data.h"
#include "tests/support/backend_server.h"
#include "tests/support/child_process.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A profile as the save of a data folder holds it.
struct SavedProfile {
    bool clean = false;  // read without an error or a warning, from a file that exists
    int32_t levelIndex = 0;
    int32_t lastCheckDay = -1;  // -1: a fresh record, not one the app saved
};

// Reads the save of a data folder with the framework's own reader and the game's profile, in a
// world of its own that is never stepped.
class SaveReader final {
public:
    SaveReader(const fs::path& dataFolder, std::string deviceId) : _folder(dataFolder) {
        auto& platform = _world.System<engine::Platform>();
        engine::PlatformSettings settings = platform.Settings();
        settings.dataFolder = dataFolder.string();
        settings.deviceUniqueIdentifier = std::move(deviceId);
        platform.SetSettings(settings);
        _saves = engine::GameObject::Create("SaveManager")->AddComponent<Mosskit::SaveManager>();
        _profile = engine::GameObject::Create("UserData")->AddComponent<Corvane::UserData>();
        Mosskit::SaveManager::RegisterSaveData(_profile);
    }

    SavedProfile Read() {
        _log.Clear();
        const fs::path folder = _folder / "Save";
        const bool anyFile = fs::exists(folder / Mosskit::SaveManager::SAVE_NAME) ||
                             fs::exists(folder / Mosskit::SaveManager::BACKUP_SAVE_NAME);
        _saves->Load(false);
        bool clean = anyFile;
        for (const engine::LogEntry& entry : _log.Entries()) clean = clean && entry.level == engine::LogLevel::Info;
        const auto record = nlohmann::json::parse(_profile->GetData());
        return SavedProfile{clean, _profile->LevelIndex(), record.value("lastCheckDay", -1)};
    }

private:
    testing_support::LogCapture _log;
    engine::World _world;
    fs::path _folder;
    Mosskit::SaveManager* _saves = nullptr;
    Corvane::UserData* _profile = nullptr;
};

class ExecutableRunTest : public ::testing::Test {
protected:
    // The executable on a data folder of its own, unpaced on its virtual clock.
    std::vector<std::string> Command(const fs::path& dataFolder, double seconds) const {
        return {CORVANE_EXECUTABLE, "--seconds", std::to_string(seconds), "--data-dir", dataFolder.string()};
    }
    // The device identifier the executable made in the folder, once it is there.
    static std::optional<std::string> DeviceId(const fs::path& dataFolder) {
        const engine::FileContents stored = engine::ReadFileContents(dataFolder / "device-id");
        std::string id = stored.bytes.substr(0, stored.bytes.find('\n'));
        if (id.empty()) return std::nullopt;
        return id;
    }

    testing_support::TempFolder folder{"corvane-executable"};
};

TEST_F(ExecutableRunTest, AKillAtARandomMomentOfPlayLeavesTheLastSaveOrTheOneBefore) {
    // Each seed kills at another moment: before the first win is saved, while it is, or after.
    for (const unsigned seed : {11u, 23u, 37u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const fs::path data = folder.Path() / ("data-" + std::to_string(seed));
        const fs::path mainSave = data / "Save" / std::string(Mosskit::SaveManager::SAVE_NAME);

        testing_support::ChildProcess run(Command(data, 3600.0),
                                          folder.Path() / ("run-" + std::to_string(seed) + ".log"));
        ASSERT_TRUE(run.Running());
        // The first save comes with the first level: the fresh profile, once it has loaded.
        const auto giveUp = std::chrono::steady_clock::now() + 60s;
        while (!fs::exists(mainSave) && run.Running() && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(fs::exists(mainSave)) << "no save was written";
        const std::optional<std::string> deviceId = DeviceId(data);
        ASSERT_TRUE(deviceId.has_value());
        SaveReader reader(data, *deviceId);

        // Play goes on for a random while, the saves watched all along; the last level seen saved
        // is the one a restart must find, or the one saved before it.
        const auto killAt = std::chrono::steady_clock::now() +
                            std::chrono::milliseconds(std::uniform_int_distribution(0, 3000)(random));
        int32_t lastSeenLevel = 0;
        while (std::chrono::steady_clock::now() < killAt) {
            const SavedProfile seen = reader.Read();
            if (seen.clean && seen.levelIndex > lastSeenLevel) lastSeenLevel = seen.levelIndex;
            std::this_thread::sleep_for(1ms);  // leaves the machine to the run
        }
        ASSERT_TRUE(run.Running()) << "the run ended before the kill";
        run.Kill();

        const SavedProfile left = reader.Read();
        EXPECT_TRUE(left.clean);
        EXPECT_NE(left.lastCheckDay, -1);
        EXPECT_GE(left.levelIndex, lastSeenLevel - 1);
        EXPECT_LE(left.levelIndex, lastSeenLevel + 1);

        const fs::path restartLog = folder.Path() / ("restart-" + std::to_string(seed) + ".log");
        testing_support::ChildProcess restart(Command(data, 2.0), restartLog);
        EXPECT_EQ(restart.WaitForExit(60s), 0);
        const SavedProfile found = reader.Read();
        EXPECT_TRUE(found.clean);
        EXPECT_EQ(found.levelIndex, left.levelIndex);
        // It played the level of that profile.
        const std::string output = testing_support::TempFolder::Read(restartLog);
        EXPECT_NE(output.find(fmt::format(" in scene Level{0:02}", left.levelIndex + 1)), std::string::npos) << output;
    }
}

TEST_F(ExecutableRunTest, PlaysAgainstTheBackendItIsGiven) {
    testing_support::BackendServer server;
    const fs::path data = folder.Path() / "data";
    std::vector<std::string> command = Command(data, 5.0);
    command.insert(command.end(), {"--backend", server.BaseUrl()});

    testing_support::ChildProcess run(command, folder.Path() / "run.log");
    EXPECT_EQ(run.WaitForExit(60s), 0);

    const std::optional<std::string> deviceId = DeviceId(data);
    ASSERT_TRUE(deviceId.has_value());
    bool loggedIn = false;
    for (const auto& request : server.BackendRequests())
        loggedIn = loggedIn || (request.path == "/api/v1/user/login" && request.status == 200 &&
                                request.body.find(*deviceId) != std::string::npos);
    EXPECT_TRUE(loggedIn);
}

}  // namespace
