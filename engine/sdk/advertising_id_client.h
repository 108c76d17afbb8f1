#pragma once

#include "engine/core/world_system.h"

#include <optional>
#include <string>

namespace engine {

class World;

// What the platform's advertising-id service reports about the device.
struct AdvertisingIdInfo {
    std::string id;
    bool isLimitAdTrackingEnabled = false;
};

// Stand-in for the platform's advertising-id client. It answers, at once and on the main thread,
// as configured: an info object (by default a fixed id with limited tracking off), no info object,
// or a failure (as when the service is missing on the device). Every call is counted.
class AdvertisingIdClient final : public WorldSystem {
public:
    static constexpr const char* kDefaultId = "5c7e2b1a-9d40-4f63-8a15-2e6b0c9d7f31";

    explicit AdvertisingIdClient(World& world);

    // The current world's client. Throws std::runtime_error with the configured text when it is
    // set to fail; nullopt when it is set to report no info object.
    static std::optional<AdvertisingIdInfo> GetAdvertisingIdInfo();

    std::optional<AdvertisingIdInfo> Query();
    // Report this info object, or none (nullopt), from now on.
    void SetInfo(std::optional<AdvertisingIdInfo> info);
    // Fail every call from now on with this error text; SetInfo ends it.
    void SetFailure(std::string error);
    int CallCount() const { return _calls; }

private:
    std::optional<AdvertisingIdInfo> _info = AdvertisingIdInfo{kDefaultId, false};
    std::optional<std::string> _failure;
    int _calls = 0;
};

}  // namespace engine
