/*
 * Settles where the run keeps its files and which identifier it goes by, then hands both to the
 * engine's platform. ConfigurePlatform takes the folder from the options or the environment and
 * creates it before asking for the stored identifier, since a new one is written into that folder.
 * Each failure returns before the platform is touched, so its settings are not left half changed.
 */
#include "apps/corvane/app_platform.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/platform/read_file.h"
#include "engine/platform/replace_file.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

namespace corvane_app {
namespace {

std::string NewDeviceId() {
    std::random_device entropy;
    std::string id;
    // Each draw is padded to eight hex digits, so 255 adds "000000ff" and four draws make 32
    // characters, within what --device-id accepts.
    for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", entropy());
    return id;
}

// The identifier stays the same across runs, as a phone's does: the save data is scrambled with it,
// so a new one that cannot be stored is refused (with a log line) rather than used once and lost.
std::optional<std::string> StoredDeviceId(const std::filesystem::path& folder) {
    const auto file = folder / "device-id";
    const engine::FileContents stored = engine::ReadFileContents(file);
    // Only the first line counts. Without a line break find returns npos and substr takes the
    // whole text.
    std::string id = stored.bytes.substr(0, stored.bytes.find('\n'));
    if (!id.empty()) return id;
    // A missing file is the ordinary first run and goes without a warning.
    if (!stored.Read() && stored.failure != engine::FileReadFailure::Missing)
        engine::Log::Warning(
            fmt::format("Cannot read the device identifier {0}: {1}; using a new one", file.string(), stored.error));
    id = NewDeviceId();
    std::string error;
    if (!engine::ReplaceFileContents(file, id + "\n", error)) {
        engine::Log::Error(fmt::format("Cannot store the device identifier in {0}: {1}", file.string(), error));
        return std::nullopt;
    }
    return id;
}

}  // namespace

std::string DefaultDataFolder() {
    // A variable set to nothing counts as not set, so an empty XDG_DATA_HOME falls through to
    // HOME, and with neither the folder lies under the current directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        return (std::filesystem::path(xdg) / "corvane").string();
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return (std::filesystem::path(home) / ".local" / "share" / "corvane").string();
    return (std::filesystem::current_path() / "corvane-data").string();
}

bool ConfigurePlatform(engine::World& world, const PlatformOptions& options) {
    std::filesystem::path folder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error code is tested, not the returned bool, which is also false when the folder already
    // exists.
    if (error) {
        engine::Log::Error(fmt::format("Cannot create the data folder {0}: {1}", folder.string(), error.message()));
        return false;
    }
    // An identifier given in the options is used without being stored, so the file keeps its own
    // for later runs.
    const std::optional<std::string> deviceId =
        options.deviceId.empty() ? StoredDeviceId(folder) : std::optional<std::string>(options.deviceId);
    if (!deviceId) return false;
    auto& platform = world.System<engine::Platform>();
    // Changed on a copy and set back whole, which keeps the settings not named here.
    engine::PlatformSettings settings = platform.Settings();
    settings.dataFolder = folder.string();
    settings.deviceUniqueIdentifier = *deviceId;
    platform.SetSettings(settings);
    platform.SetPreferences(std::make_unique<engine::JsonFilePreferenceStore>(folder / "prefs.json"));
    return true;
}

}  // namespace corvane_app
