/*
 * Keeps the registered defaults in one file-local dictionary that Init overwrites and GetValue
 * reads; the two fetch functions touch neither it nor the event.
 */
#include "framework/services/firebase_remote_config_service.h"

#include "engine/core/static_state.h"

#include <string>

namespace Mosskit::FirebaseService {

engine::Event<> FirebaseRemoteConfigService::OnFetchSuccess;

namespace {
ValueDictionary _defaults;
const engine::StaticReset kReset([] {
    FirebaseRemoteConfigService::OnFetchSuccess.Clear();
    _defaults.Clear();
});
}  // namespace

void FirebaseRemoteConfigService::Init(const ValueDictionary& defaults) { _defaults = defaults; }

nlohmann::json FirebaseRemoteConfigService::GetValue(std::string_view key) {
    const nlohmann::json* value = _defaults.Find(std::string(key));
    // A missing key and a key registered with null both come back as JSON null, so a caller cannot
    // tell them apart.
    return value == nullptr ? nlohmann::json() : *value;
}

engine::Task<void> FirebaseRemoteConfigService::FetchDataAsync() { return {}; }

void FirebaseRemoteConfigService::FetchComplete(const engine::Task<void>&) {}

}  // namespace Mosskit::FirebaseService
