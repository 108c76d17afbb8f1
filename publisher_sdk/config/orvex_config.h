#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Orvex::SDK {

// The SDK's settings, an asset of the app's resources under the name "OrvexConfig". The shipped
// values are in content/config/OrvexConfig.json, which the app registers at start-up with
// RegisterFromFile; tests register their own with engine::Resources::RegisterAsset.
struct OrvexConfig {
    static constexpr const char* kAssetName = "OrvexConfig";

    // On: every backend reply body is logged (access tokens masked).
    bool isDebugMode = false;
    // On: no request leaves the device; the fake backend answers every call.
    bool isFakeServer = false;
    // A JSON object text: the fake backend's game configuration for the player ("{}" when empty).
    std::string gameConfig;
    // The backend's base address, without a trailing "/": https, or http to a loopback host.
    std::string domain;
    // What the internet probe fetches every 5 s.
    std::string probeAddress;

    // The loaded asset: looked up in the current world's resources whenever none is held, so the
    // same object comes back once it has been found. Null while the resources have none.
    static std::shared_ptr<OrvexConfig> Instance();

    // Settings from a JSON object text with the members above, all optional; null, with an error
    // logged, for text that is not a JSON object or a member of the wrong type.
    static std::shared_ptr<OrvexConfig> FromJson(std::string_view text);
    // Reads a settings file and registers it as the "OrvexConfig" asset; false (logged) when the
    // file cannot be read or parsed.
    static bool RegisterFromFile(const std::filesystem::path& file);
};

}  // namespace Orvex::SDK
