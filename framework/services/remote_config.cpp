/*
 * Hands the defaults to the static service and ties two handlers of this component to static
 * events, which can outlive it, so what Start adds OnDestroy has to remove.
 */
#include "framework/services/remote_config.h"

#include "framework/core/internet_checker.h"
#include "framework/services/firebase_remote_config_service.h"

namespace Mosskit::FirebaseService {

void RemoteConfig::InternetChecker_OnStatusChanged(bool) {}

void RemoteConfig::Start() {
    // Read only here: turning the flag on after Start has run subscribes nothing.
    if (!_autoInitAtStart) return;
    FirebaseRemoteConfigService::Init(GetDefaultsDic());
    // Through the virtual slot, so a derived handler receives the event.
    FirebaseRemoteConfigService::OnFetchSuccess.Add(this, &RemoteConfig::FirebaseRemoteConfigService_OnFetchSuccess);
    InternetChecker::OnStatusChanged.Add(this, &RemoteConfig::InternetChecker_OnStatusChanged);
}

void RemoteConfig::OnDestroy() {
    // Nothing records whether Start subscribed, so both removals are requested even when
    // `_autoInitAtStart` was off.
    FirebaseRemoteConfigService::OnFetchSuccess.Remove(this, &RemoteConfig::FirebaseRemoteConfigService_OnFetchSuccess);
    InternetChecker::OnStatusChanged.Remove(this, &RemoteConfig::InternetChecker_OnStatusChanged);
}

ValueDictionary RemoteConfig::GetDefaultsDic() { return {}; }

void RemoteConfig::FirebaseRemoteConfigService_OnFetchSuccess() {}

}  // namespace Mosskit::FirebaseService
