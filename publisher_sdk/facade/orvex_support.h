#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "publisher_sdk/backend/orvex_result_request.h"

#include <functional>
#include <optional>

namespace Orvex::SDK {

class OrvexUser;

// The one static entry point through which a game uses the SDK. Every member forwards; errors
// raised by the operation forwarded to pass through to the caller. Main thread only.
class OrvexSupport final {
public:
    OrvexSupport() = delete;

    // Logs the device in; the ad networks start on success.
    static engine::Task<OrvexResultRequest> LoginAsync();
    // Reloads the player record in place: "No Token" and "Token Expired" are failures without a
    // request; nullopt is a reply with no result.
    static engine::Task<std::optional<OrvexResultRequest>> RefreshUserAsync();
    // The player record; null before the first successful login.
    static OrvexUser* GetUser();
    static bool IsLoggeds();

    // The transport's internet probe. Each throws std::runtime_error until the transport has woken.
    static bool IsInternetConnected();
    // The actions the probe raises on a transition. A game adds its own handler to the event it
    // reads here (and removes it the same way); setting replaces every handler added before, and
    // an empty action leaves none.
    static engine::Event<>& onInternetConnected();
    static engine::Event<>& onInternetDisconnected();
    static void SetOnInternetConnected(std::function<void()> action);
    static void SetOnInternetDisconnected(std::function<void()> action);
};

}  // namespace Orvex::SDK
