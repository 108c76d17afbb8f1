/*
 * Keeps typed preference values in a map and, for the file store, moves them to and from one JSON
 * file. Load() fills the map in the constructor; getters and setters then touch memory only, and a
 * stored change raises the unsaved flag. The file store's Save() writes the whole map, and its
 * destructor saves if the flag is still up. The JSON number form carries the type: 2 loads as an
 * int, 2.0 as a float.
 */
#include "engine/platform/preferences.h"

#include "engine/core/log.h"
#include "engine/platform/read_file.h"
#include "engine/platform/replace_file.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>

namespace engine {
// std::get_if matches the stored type exactly and converts nothing: a key set to the int 3 gives
// GetFloat() its default, not 3.0.
template <class T>
T MemoryPreferenceStore::Get(std::string_view key, T defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

void MemoryPreferenceStore::Set(std::string_view key, Value value) {
    auto it = _values.find(key);
    if (it == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    _unsaved = true;
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue));
}

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

int32_t MemoryPreferenceStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return Get<int32_t>(key, defaultValue);
}

void MemoryPreferenceStore::SetInt(std::string_view key, int32_t value) { Set(key, value); }

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get<float>(key, defaultValue);
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning(fmt::format("PlayerPrefs: \"{}\" not stored: {} is not a finite number", key, value));
        return;
    }
    Set(key, value);
}

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    _unsaved = true;
}

void MemoryPreferenceStore::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _unsaved = true;
}

bool MemoryPreferenceStore::Save() {
    _unsaved = false;
    return true;
}

namespace {

// The next save would overwrite a file that could not be read: it is moved aside first, so whatever
// it held can still be recovered by hand. Says what became of it, for the warning.
std::string SetAsideBeforeStartingEmpty(const std::filesystem::path& path, FileReadFailure failure) {
    const char* const startingEmpty = "starting with no stored preferences";
    if (failure == FileReadFailure::NotAFile) return startingEmpty;  // the save cannot replace it either
    std::filesystem::path aside = path;
    // Appends to the name, so "prefs.json" becomes "prefs.json.damaged". The rename replaces an
    // earlier file of that name, so only the latest one is kept.
    aside += ".damaged";
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) return fmt::format("could not keep it aside ({}); {}", error.message(), startingEmpty);
    return fmt::format("kept it as \"{}\"; {}", aside.string(), startingEmpty);
}

}  // namespace

JsonFilePreferenceStore::JsonFilePreferenceStore(std::filesystem::path path) : _path(std::move(path)) { Load(); }

JsonFilePreferenceStore::~JsonFilePreferenceStore() {
    // The values live in the base class, which is destroyed after this body, so Save() can still
    // read them. Its result is dropped, as a destructor has no caller to tell.
    if (HasUnsavedChanges()) Save();
}

void JsonFilePreferenceStore::Load() {
    const FileContents file = ReadFileContents(_path);
    if (file.failure == FileReadFailure::Missing) return;
    const std::string where = _path.string();
    if (!file.Read()) {
        Log::Warning(fmt::format("PlayerPrefs: cannot read \"{}\": {}; {}", where, file.error,
                                 SetAsideBeforeStartingEmpty(_path, file.failure)));
        return;
    }
    // With exceptions off, a parse error yields a discarded value, which is not an object, so the
    // test below catches both broken JSON and a valid array or number.
    const nlohmann::json document = nlohmann::json::parse(file.bytes, nullptr, /*allow_exceptions*/ false);
    if (!document.is_object()) {
        Log::Warning(fmt::format("PlayerPrefs: cannot parse \"{}\" as a JSON object; {}", where,
                                 SetAsideBeforeStartingEmpty(_path, file.failure)));
        return;
    }
    std::map<std::string, Value, std::less<>> values;
    for (const auto& [key, member] : document.items()) {
        if (member.is_string()) {
            values.emplace(key, member.get<std::string>());
        } else if (member.is_number_float()) {
            values.emplace(key, static_cast<float>(member.get<double>()));
        } else if (member.is_number_unsigned() && member.get<uint64_t>() <= uint64_t{INT32_MAX}) {
            // The parser holds integers without a minus sign as unsigned: 2147483647 still fits
            // here, while 2147483648 is skipped with the warning below.
            values.emplace(key, static_cast<int32_t>(member.get<uint64_t>()));
        } else if (member.is_number_integer() && !member.is_number_unsigned() && member.get<int64_t>() >= INT32_MIN &&
                   member.get<int64_t>() <= INT32_MAX) {
            // is_number_integer() is also true for unsigned numbers, hence the extra test:
            // 18446744073709551615 read as int64_t would come out as -1 and pass the range check.
            values.emplace(key, static_cast<int32_t>(member.get<int64_t>()));
        } else {
            Log::Warning(
                fmt::format("PlayerPrefs: skipping \"{}\" in \"{}\": not a string, an int or a float", key, where));
        }
    }
    // Replace() leaves the unsaved flag down, so loading alone causes no write. Members skipped
    // above are gone from the file after the next save, which writes only these values.
    Replace(std::move(values));
}

bool JsonFilePreferenceStore::Save() {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& entry : Values()) {
        const auto& key = entry.first;
        std::visit([&document, &key](const auto& v) { document[key] = v; }, entry.second);
    }
    std::string text;
    try {
        text = document.dump(2);
    } catch (const nlohmann::json::type_error&) {
        Log::Warning(
            fmt::format("PlayerPrefs: text saved in \"{}\" is not valid UTF-8; its invalid bytes are saved as U+FFFD",
                        _path.string()));
        // dump() throws on invalid UTF-8 unless told to replace it. Only the written text changes;
        // the map keeps the original bytes.
        text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    std::string error;
    if (!ReplaceFileContents(_path, text + "\n", error)) {
        Log::Error(fmt::format("PlayerPrefs: cannot save \"{}\": {}", _path.string(), error));
        return false;
    }
    // Reached only after the file was replaced. On failure a raised flag stays up, so the
    // destructor tries once more.
    MarkSaved();
    return true;
}

}  // namespace engine
