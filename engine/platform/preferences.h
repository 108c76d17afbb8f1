#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Stored preferences: small values by key that survive restarts. Each key holds one value of one
// type, string, 32-bit int or float; a getter of another type sees the default, as the engine's
// store did, and a setter of another type replaces the value and its type. Owned by the Platform
// system; the game reaches it through PlayerPrefs.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    // A NaN or infinite value cannot be stored (the file format has no text for it): it is
    // refused with a warning and the key keeps its value.
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes the values to lasting storage; false (with an error logged) when that failed.
    virtual bool Save() = 0;
};

// Values held in memory only: the default store, and what tests use. Save() writes nothing.
class MemoryPreferenceStore : public PreferenceStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    int32_t GetInt(std::string_view key, int32_t defaultValue) const override;
    void SetInt(std::string_view key, int32_t value) override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

    // True after a change that no Save() has written yet.
    bool HasUnsavedChanges() const { return _unsaved; }

protected:
    const std::map<std::string, Value, std::less<>>& Values() const { return _values; }
    void Replace(std::map<std::string, Value, std::less<>> values) { _values = std::move(values); }
    void MarkSaved() { _unsaved = false; }

private:
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> _values;
    bool _unsaved = false;
};

// Values kept in a JSON object file (strings, integers and numbers with a decimal point), read
// once at construction. A missing file starts empty; an unreadable or unparseable one starts empty
// with a warning, and members of another JSON type are skipped with a warning. Save() writes the
// whole object to a temporary file in the same folder (creating the folder) and renames it over the
// file, so a crash leaves the old file or the new one, never half of one. Unsaved changes are
// written when the store is destroyed, as the engine wrote its preferences when the app quit.
class JsonFilePreferenceStore final : public MemoryPreferenceStore {
public:
    explicit JsonFilePreferenceStore(std::filesystem::path path);
    ~JsonFilePreferenceStore() override;
    JsonFilePreferenceStore(const JsonFilePreferenceStore&) = delete;
    JsonFilePreferenceStore& operator=(const JsonFilePreferenceStore&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    bool Save() override;

private:
    void Load();

    std::filesystem::path _path;
};

}  // namespace engine
