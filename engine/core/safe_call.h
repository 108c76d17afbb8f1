#pragma once

#include "engine/core/log.h"

namespace engine {

// Runs a hook of user code; an exception is logged with the context and does not escape, so the
// frame goes on.
template <class F>
void SafeCall(const Object* context, F&& call) {
    try {
        call();
    } catch (...) {
        Log::Exception(std::current_exception(), context);
    }
}

}  // namespace engine
