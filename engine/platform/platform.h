#pragma once

#include "engine/core/world_system.h"
#include "engine/platform/preferences.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// What the device and the build tell the game. The defaults describe a release build on an
// Android phone, which is what tests and the headless player run as.
struct PlatformSettings {
    std::string dataFolder;  // the persistent data folder; empty = not set
    std::string deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef";
    bool isEditor = false;  // running inside the editor; code paths that short-circuit on it stay off
    bool isDevelopmentBuild = false;
    std::string platformName = "Android";
    bool isAndroid = true;
    std::string packageIdentifier = "com.mosskit.corvane";
    std::string appVersion = "1.0.0";
    int screenWidth = 1920;  // pixels
    int screenHeight = 1080;
    float screenDpi = 320.0f;
    std::string deviceModel = "Headless Device";
    std::string systemLanguage = "English";
    bool internetReachable = true;  // reachable over the local network when true
};

// The world's platform services: its settings, the stored preferences and the URLs the game asked
// to open (recorded, not opened). Application, SystemInfo, Screen and PlayerPrefs read it.
class Platform final : public WorldSystem {
public:
    explicit Platform(World& world);

    const PlatformSettings& Settings() const { return _settings; }
    void SetSettings(PlatformSettings settings) { _settings = std::move(settings); }

    PreferenceStore& Preferences() { return *_preferences; }
    // The previous store is destroyed (a file store writes what it had not saved). Null is refused
    // with an error.
    void SetPreferences(std::unique_ptr<PreferenceStore> store);

    // Records the URL; an empty one is refused with an error.
    void OpenURL(std::string_view url);
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

private:
    PlatformSettings _settings;
    std::unique_ptr<PreferenceStore> _preferences = std::make_unique<MemoryPreferenceStore>();
    std::vector<std::string> _openedUrls;
};

}  // namespace engine
