#include "framework/core/device_info.h"

#include "engine/core/static_state.h"
#include "engine/platform/application.h"
#include "engine/platform/host_addresses.h"
#include "engine/platform/player_prefs.h"
#include "engine/platform/screen.h"
#include "engine/platform/system_info.h"

#include <algorithm>

namespace Mosskit {
namespace {

constexpr const char* kUdidKey = "didu";

// Longer over shorter side in float, as the shape thresholds are written; none for an empty screen.
bool ScreenAspect(float& aspect) {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    const int shorter = std::min(width, height);
    if (shorter <= 0) return false;
    aspect = static_cast<float>(std::max(width, height)) / static_cast<float>(shorter);
    return true;
}

// The cached device identifier; empty until first asked.
std::string _deviceUDID;
const engine::StaticReset kUdidReset([] { _deviceUDID.clear(); });

}  // namespace

bool DeviceInfo::IsAndroid() { return engine::Application::IsAndroid(); }
bool DeviceInfo::IsDevelopment() { return engine::Application::IsDevelopmentBuild(); }

bool DeviceInfo::IsTallPhone() {
    float aspect = 0.0f;
    return ScreenAspect(aspect) && aspect >= 2.0f;
}

bool DeviceInfo::IsIpad() {
    float aspect = 0.0f;
    return ScreenAspect(aspect) && aspect <= 1.775f;
}

bool DeviceInfo::HasInternet() {
    return engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
}

std::string DeviceInfo::GetUDID() {
    if (!_deviceUDID.empty()) return _deviceUDID;
    _deviceUDID = engine::PlayerPrefs::GetString(kUdidKey);
    if (_deviceUDID.empty()) {
        _deviceUDID = engine::SystemInfo::DeviceUniqueIdentifier();
        engine::PlayerPrefs::SetString(kUdidKey, _deviceUDID);
    }
    return _deviceUDID;
}

std::vector<std::string> DeviceInfo::GetLocalIPAddress() {
    return engine::ResolveIPv4Addresses(engine::LocalHostName());
}

}  // namespace Mosskit
