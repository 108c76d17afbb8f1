#pragma once

#include "engine/core/behaviour.h"
#include "framework/services/value_dictionary.h"

namespace Mosskit::FirebaseService {

// A scene component that wires an app's remote configuration: on its first frame it registers the
// app's defaults with FirebaseRemoteConfigService and listens to the service's fetch results and to
// the internet checker; when destroyed it stops listening. An app derives from it to give its
// defaults and to read the values after a fetch.
class RemoteConfig : public engine::Behaviour {
public:
    bool _autoInitAtStart = true;  // false: the component does nothing at all

    // The internet checker's status handler; a change of the connection changes nothing yet.
    void InternetChecker_OnStatusChanged(bool status);

protected:
    void Start() override;
    void OnDestroy() override;

    // The app's default values; none in the base.
    virtual ValueDictionary GetDefaultsDic();
    // Called when a fetch has succeeded; the base does nothing.
    virtual void FirebaseRemoteConfigService_OnFetchSuccess();
};

}  // namespace Mosskit::FirebaseService
