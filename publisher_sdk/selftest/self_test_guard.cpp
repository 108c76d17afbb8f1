/*
 * Decides whether the diagnostic harness may run, trying the override, then the fake backend
 * setting, then the transport's address, and wipes the stored state for a harness that was let
 * through. ClearDeviceState checks nothing itself, so call it only after MayRun has returned true.
 */
#include "publisher_sdk/selftest/self_test_guard.h"

#include "engine/core/log.h"
#include "engine/platform/player_prefs.h"
#include "publisher_sdk/backend/backend_address.h"
#include "publisher_sdk/backend/orvex_http_support.h"
#include "publisher_sdk/config/orvex_config.h"

#include <memory>
#include <string>

namespace Orvex::SDK {

bool SelfTestGuard::MayRun(std::string_view who, bool allowRemoteBackend) {
    if (allowRemoteBackend) return true;
    const std::shared_ptr<OrvexConfig> config = OrvexConfig::Instance();
    if (config && config->isFakeServer) return true;
    const OrvexHttpSupport* transport = OrvexHttpSupport::Instance();
    // The address judged is the one the transport holds, not the domain in the settings.
    if (transport != nullptr && IsLoopbackAddress(transport->domain)) return true;
    engine::Log::Error(std::string(who) +
                       ": refused to run: the backend is neither the fake one nor on a loopback address; set "
                       "allowRemoteBackend to run against it");
    return false;
}

void SelfTestGuard::ClearDeviceState() {
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    OrvexHttpSupport::SetToken("");
}

}  // namespace Orvex::SDK
