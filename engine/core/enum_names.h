#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Name table of one enum: its values in declaration order with their names.
template <class E>
class EnumTable {
public:
    EnumTable(std::string_view names, std::initializer_list<E> values) {
        size_t pos = 0;
        for (E value : values) {
            while (pos < names.size() && (names[pos] == ' ' || names[pos] == ',')) ++pos;
            size_t end = names.find(',', pos);
            if (end == std::string_view::npos) end = names.size();
            std::string_view name = names.substr(pos, end - pos);
            while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
            _entries.emplace_back(value, std::string(name));
            pos = end;
        }
    }
    const std::vector<std::pair<E, std::string>>& Entries() const { return _entries; }

private:
    std::vector<std::pair<E, std::string>> _entries;
};

// Specialised by ENGINE_ENUM_NAMES for each enum that needs names.
template <class E>
struct EnumInfo;

template <class E>
concept NamedEnum = requires {
    EnumInfo<E>::Table();
};

// The value's name, or its number when it has none (as a flags combination would print).
template <NamedEnum E>
std::string EnumName(E value) {
    for (const auto& [v, name] : EnumInfo<E>::Table().Entries())
        if (v == value) return name;
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

// Values sorted by their unsigned value, as the engine's enum reflection lists them.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumInfo<E>::Table().Entries()) values.push_back(entry.first);
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::stable_sort(values.begin(), values.end(), [](E a, E b) { return static_cast<U>(a) < static_cast<U>(b); });
    return values;
}

template <NamedEnum E>
bool TryParseEnum(std::string_view name, E& out) {
    for (const auto& [v, n] : EnumInfo<E>::Table().Entries()) {
        if (n == name) {
            out = v;
            return true;
        }
    }
    return false;
}

}  // namespace engine

// Declares the name table of an enum. Use at global namespace scope, after the enum:
//   ENGINE_ENUM_NAMES(Corvane::EGameState, None, Neutral, Battle, Win, Lose)
#define ENGINE_ENUM_NAMES(E, ...)                                                 \
    template <>                                                                   \
    struct engine::EnumInfo<E> {                                                  \
        static const engine::EnumTable<E>& Table() {                              \
            using enum E;                                                         \
            static const engine::EnumTable<E> table(#__VA_ARGS__, {__VA_ARGS__}); \
            return table;                                                         \
        }                                                                         \
    }
