#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "framework/services/value_dictionary.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace Mosskit::FirebaseService {

// The static face of the remote key-value configuration. No service is connected: nothing is
// fetched, the flags stay false and OnFetchSuccess is never raised, so every value an app reads is
// the default it registered.
class FirebaseRemoteConfigService final {
public:
    FirebaseRemoteConfigService() = delete;

    // Raised once a fetch has succeeded; an app reads the new values in its handler.
    static engine::Event<> OnFetchSuccess;

    static bool IsInitialized() { return false; }
    static bool IsFetchSuccess() { return false; }
    static bool IsFetching() { return false; }

    // Registers the app's default values; a later call replaces them all.
    static void Init(const ValueDictionary& defaults);
    // The value of `key`: its registered default, or null when it has none.
    static nlohmann::json GetValue(std::string_view key);

    // No fetch is started: the task is not valid.
    static engine::Task<void> FetchDataAsync();
    // Where a service would take a finished fetch's result; nothing happens.
    static void FetchComplete(const engine::Task<void>& fetchTask);
};

}  // namespace Mosskit::FirebaseService
