#pragma once

#include <functional>

namespace Mosskit::FirebaseService {

// The one-time start-up of the remote services, with the callbacks that wait for it. No service is
// connected: only inside the editor does the start-up complete (at the first CheckAndTryInit). On a
// device it stays initialising for the life of the process, so every callback handed to
// CheckAndTryInit is queued and never called; nothing in the system waits on one, and an app must
// not either.
class FirebaseServiceManager final {
public:
    FirebaseServiceManager() = delete;

    static bool IsInitialized();

    // Initialised: calls `callback` at once. Otherwise queues it, and the first call starts the
    // start-up. An empty callback is allowed and never called. A callback's exception reaches the
    // caller and the callbacks after it are not called.
    static void CheckAndTryInit(std::function<void()> callback = {});
};

}  // namespace Mosskit::FirebaseService
