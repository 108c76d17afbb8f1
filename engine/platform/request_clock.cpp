/*
 * Answers the current time from an installed source or, while none is set, from the steady clock.
 * The source is a function-local static, built on first use, and its StaticReset callback empties
 * it.
 */
#include "engine/platform/request_clock.h"

#include "engine/core/static_state.h"

#include <chrono>
#include <utility>

namespace engine {
namespace {

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

RequestClock::Source& CurrentSource() {
    static RequestClock::Source source;
    static const StaticReset reset([] { source = nullptr; });
    return source;
}

}  // namespace

double RequestClock::Now() {
    const Source& source = CurrentSource();
    return source ? source() : WallSeconds();
}

void RequestClock::SetSource(Source source) { CurrentSource() = std::move(source); }

}  // namespace engine
