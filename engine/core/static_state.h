#pragma once

#include <functional>

namespace engine {

// Process-wide static state (singleton slots, static events, caches) is returned to its start each
// time a World is made, so that each test starts clean. The state declares a static StaticReset right
// after itself, holding the reset:
//     static std::unique_ptr<T> slot;
//     static const engine::StaticReset reset([] { slot.reset(); });
// One at namespace scope registers as the program starts; one inside a function at its first call.
// Registrations last for the process; the resets run in registration order.
class StaticReset final {
public:
    explicit StaticReset(std::function<void()> reset);
};

class StaticState final {
public:
    static void ResetAll();
};

}  // namespace engine
