/*
 * Forwards each call to the preference store of the world that is current at that moment, and
 * keeps no state of its own.
 */
#include "engine/platform/player_prefs.h"

#include "engine/core/world.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {
// Looked up anew on each call, because Platform::SetPreferences() destroys the store it replaces
// and a kept reference would then dangle. Callers need a current world; nothing here tests for
// one.
PreferenceStore& Store() { return World::Current().System<Platform>().Preferences(); }
}  // namespace

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
bool PlayerPrefs::Save() { return Store().Save(); }

}  // namespace engine
