#pragma once

#include "engine/async/task.h"
#include "engine/core/behaviour.h"

#include <optional>
#include <string>

namespace Orvex::SDK {

// Reads the device's advertising id for the login. One must be in a loaded scene when the login
// runs; the SDK's plugin object carries it.
class AdvertiseIdManager final : public engine::Behaviour {
public:
    // The one kept, or else the first found in the loaded scenes (then kept); null when none is.
    static AdvertiseIdManager* Instance();

    // The id from the platform's advertising-id client, or nullopt when it gives no info object;
    // the limited-tracking flag is only logged. The platform call runs at once on the main thread;
    // its failure ends the task with that error.
    engine::Task<std::optional<std::string>> GetAdvertisingIdForAndroid();
    // The platform hands the id over already on that system.
    static std::string GetAdvertisingIdForIos(std::string idfa) { return idfa; }
};

}  // namespace Orvex::SDK
