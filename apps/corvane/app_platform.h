#pragma once

#include <string>

namespace engine {
class World;
}

namespace corvane_app {

// Where the executable keeps its data and how it identifies the device.
struct PlatformOptions {
    std::string dataFolder;  // empty: $XDG_DATA_HOME/corvane, else ~/.local/share/corvane
    std::string deviceId;    // empty: the one stored in the data folder, made on first run
};

// Points the world's platform at the data folder, its preferences file and the device identifier.
// Returns false (with a log line) when the data folder cannot be created or a new device identifier
// cannot be stored in it.
bool ConfigurePlatform(engine::World& world, const PlatformOptions& options);

std::string DefaultDataFolder();

}  // namespace corvane_app
