#pragma once

#include <functional>

namespace engine {

// Process-wide static state (singleton slots, static events, caches) registers a reset here so that
// each test, and each new World, starts clean. Resets run in registration order.
class StaticState final {
public:
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace engine
