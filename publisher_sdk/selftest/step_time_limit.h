#pragma once

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <fmt/format.h>

#include <optional>
#include <string>

namespace Orvex::SDK {

// How long one step of the diagnostic harness may take, in seconds of real time, before it counts
// as failed and the harness goes on.
inline constexpr float kSelfTestStepLimitSeconds = 40.0f;

// The value of `operation`, or nullopt, with the error line "<step> did not complete within 40 s",
// when it has not completed within the step limit. The operation's own error reaches the caller.
// An operation given up on stays outstanding: nothing can cancel it.
template <class T>
engine::Task<std::optional<T>> WithinStepLimit(engine::Task<T> operation, std::string step) {
    if (!operation.IsCompleted()) {
        const double deadline = engine::World::Current().GetClock().realTime + kSelfTestStepLimitSeconds;
        const auto over = [operation, deadline] {
            return operation.IsCompleted() || engine::World::Current().GetClock().realTime >= deadline - 1e-6;
        };
        co_await engine::Until(over);
        if (!operation.IsCompleted()) {
            engine::Log::Error(fmt::format("{0} did not complete within {1} s", step, kSelfTestStepLimitSeconds));
            co_return std::nullopt;
        }
    }
    co_return operation.Result();
}

}  // namespace Orvex::SDK
