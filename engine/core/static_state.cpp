#include "engine/core/static_state.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

StaticReset::StaticReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticState::ResetAll() {
    // Index loop: a reset may register further resets (a static touched for the first time).
    auto& resets = Resets();
    for (size_t i = 0; i < resets.size(); ++i) {
        auto reset = resets[i];  // a copy: registering moves the list
        reset();
    }
}

}  // namespace engine
