#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Static view of the current world's preference store (Platform::Preferences()). Each key holds
// one typed value; reading it as another type gives the default.
class PlayerPrefs final {
public:
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // False, with an error logged, when the store could not be written.
    static bool Save();
};

}  // namespace engine
