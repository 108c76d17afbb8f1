#pragma once

#include <string_view>

namespace Orvex::SDK {

// The diagnostic harness clears the device's stored preferences and access token and changes the
// player record, so it runs only against the fake backend or a backend on this machine (a loopback
// address) unless its owner sets the explicit override.
class SelfTestGuard final {
public:
    // True when the harness may run. Otherwise logs the error
    // "<who>: refused to run: the backend is neither the fake one nor on a loopback address; set
    // allowRemoteBackend to run against it" (the address itself is never logged: it may carry a
    // password) and returns false. Without the transport there is no backend to tell, and it refuses.
    static bool MayRun(std::string_view who, bool allowRemoteBackend);
    // Every stored preference of the app, and the stored access token.
    static void ClearDeviceState();
};

}  // namespace Orvex::SDK
