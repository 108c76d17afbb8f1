#pragma once

#include <string>
#include <vector>

namespace Mosskit {

// Questions about the build and the device, in one static place. The platform and the development
// flag are the engine's build facts; the other flags are fixed for this build.
class DeviceInfo final {
public:
    DeviceInfo() = delete;

    static bool IsAndroid();
    static constexpr bool IsIOS() { return false; }
    static constexpr bool IsWebGL() { return false; }
    static bool IsDevelopment();
    static constexpr bool IsNoAds() { return false; }
    static constexpr bool IsTestIAP() { return false; }
    static constexpr bool IsNoTracking() { return false; }

    // The screen's longer side over its shorter side, in pixels: at least 2.0 is a tall phone, at
    // most 1.775 a tablet-like shape. A screen with no pixels is neither.
    static bool IsTallPhone();
    static bool IsIpad();

    // False only when the platform reports the network as not reachable.
    static bool HasInternet();

    // The device identifier as first read: the stored preference "didu", filled from the platform's
    // identifier the first time, then cached for the process, so a later change of the platform's
    // value is never seen.
    static std::string GetUDID();

    // The dotted text of every IPv4 address the device's own host name resolves to, in resolver
    // order. Throws std::runtime_error when the name cannot be resolved.
    static std::vector<std::string> GetLocalIPAddress();

    // Opens the system's Wi-Fi settings screen. The headless platform has none: nothing happens.
    static void OpenDeviceWifiSetting() {}
};

}  // namespace Mosskit
