#pragma once

#include "engine/async/task.h"
#include "publisher_sdk/backend/orvex_result_request.h"

namespace Orvex::SDK {

class OrvexUser;

// The one static entry point through which a game uses the SDK. Every member forwards; errors
// raised by the operation forwarded to pass through to the caller.
class OrvexSupport final {
public:
    OrvexSupport() = delete;

    // Logs the device in; the ad networks start on success.
    static engine::Task<OrvexResultRequest> LoginAsync();
    // The player record; null before the first successful login.
    static OrvexUser* GetUser();
    static bool IsLoggeds();
};

}  // namespace Orvex::SDK
