#pragma once

#include "engine/platform/platform.h"
#include "tests/support/world_fixture.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unistd.h>

namespace testing_support {

// A WorldFixture whose platform has a data folder of its own (a fresh temporary folder, removed
// afterwards) and a known device identifier, with raw access to the files in it.
class DataFolderFixture : public WorldFixture {
protected:
    // Not ASCII, so byte-wise use of its UTF-8 encoding shows.
    static constexpr const char* kDeviceId = "dev\u00EFce-4711";

    DataFolderFixture() {
        static std::atomic<int> counter{0};
        _folder = std::filesystem::temp_directory_path() /
                  ("corvane-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        ApplySettings(DefaultSettings());
    }
    ~DataFolderFixture() override {
        std::error_code ec;
        std::filesystem::remove_all(_folder, ec);
    }

    const std::filesystem::path& DataFolder() const { return _folder; }
    // The settings this fixture starts with; change a copy and apply it.
    engine::PlatformSettings DefaultSettings() const {
        engine::PlatformSettings settings;
        settings.dataFolder = _folder.string();
        settings.deviceUniqueIdentifier = kDeviceId;
        return settings;
    }
    void ApplySettings(engine::PlatformSettings settings) {
        world().System<engine::Platform>().SetSettings(std::move(settings));
    }

    // Paths relative to the data folder; contents are raw bytes.
    bool FileExists(const std::string& path) const { return std::filesystem::exists(_folder / path); }
    std::optional<std::string> ReadFile(const std::string& path) const {
        std::ifstream file(_folder / path, std::ios::binary);
        if (!file) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    void WriteFile(const std::string& path, const std::string& bytes) const {
        std::filesystem::create_directories((_folder / path).parent_path());
        std::ofstream(_folder / path, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path _folder;
};

}  // namespace testing_support
