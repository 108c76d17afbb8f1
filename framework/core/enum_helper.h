#pragma once

#include "engine/core/enum_names.h"
#include "framework/core/ordered_map.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Mosskit {

// An enum with a name table (ENGINE_ENUM_NAMES) and 32-bit values.
template <class T>
concept NamedEnum32 = engine::NamedEnum<T> && sizeof(std::underlying_type_t<T>) == 4;

// Tables built from an enum's values, in the engine's listing order (ascending by the value read as
// unsigned). Each call builds a new table. An enum with two names for one value makes the two map
// forms throw the map's duplicate-key error.
class EnumHelper final {
public:
    // Value -> its name.
    template <NamedEnum32 T>
    static OrderedMap<int32_t, std::string> ConvertToDictionaryKeyInt() {
        OrderedMap<int32_t, std::string> table;
        for (T value : engine::EnumValues<T>()) table.Add(static_cast<int32_t>(value), engine::EnumName(value));
        return table;
    }

    // Name -> its value.
    template <NamedEnum32 T>
    static OrderedMap<std::string, int32_t> ConvertToDictionaryKeyString() {
        OrderedMap<std::string, int32_t> table;
        for (T value : engine::EnumValues<T>()) table.Add(engine::EnumName(value), static_cast<int32_t>(value));
        return table;
    }

    template <NamedEnum32 T>
    static std::vector<int32_t> ConvertToListInt() {
        std::vector<int32_t> values;
        for (T value : engine::EnumValues<T>()) values.push_back(static_cast<int32_t>(value));
        return values;
    }
};

}  // namespace Mosskit
