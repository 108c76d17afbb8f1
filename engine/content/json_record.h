#pragma once

// Plain records as JSON text, the way the engine's serialiser wrote them:
// - members in declaration order, compact (no whitespace), strings escaped as JSON (text that is
//   not UTF-8 is written with U+FFFD in place of its bad bytes);
// - integers and enums (as their integer value) without a decimal point; float and double in their
//   shortest round-trip form, always with a decimal point or an exponent (1.0f is "1.0", 0.1f is
//   "0.1"); a NaN or an infinity, which JSON cannot hold, is written as null;
// - reading fills an existing record: members missing from the text, unknown members and members
//   of the wrong type leave the field as it was (a number with a fraction, or out of range, is the
//   wrong type for an integer field); a null where a list belongs leaves the list as it was, so a
//   fresh record keeps its default list.
//
// Declare a record at namespace scope, in the record's own namespace, after the type:
//   struct Volume { bool status = true; float level = 1.0f; };
//   ENGINE_JSON_RECORD(Volume, status, level)
// which declares, found by argument-dependent lookup:
//   std::string ToJson(const Volume&);                        // {"status":true,"level":1.0}
//   bool FromJson(std::string_view text, Volume& record);    // false on text that is not a JSON
//                                                            // object; the record is then unchanged
// Fields may be bool, any integer, float, double, enums, std::string, other declared records and
// std::vector of any of these.

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json_record {

template <class T>
concept Record = requires(std::string& out, const T& record) {
    EngineJsonWriteFields(out, record);
};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
inline constexpr bool kUnsupported = false;

inline void AppendString(std::string& out, std::string_view text) {
    out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class F>
void AppendFloat(std::string& out, F value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Shortest text that reads back as the same F: 0.1f is "0.1", not the digits of the double.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, static_cast<size_t>(end - buffer));
    out += text;
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

template <class T>
void AppendValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        AppendValue(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        char buffer[24];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, end);
    } else if constexpr (std::is_floating_point_v<T>) {
        AppendFloat(out, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        AppendString(out, value);
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const auto& item : value) {
            if (!first) out += ',';
            first = false;
            // The explicit type also turns a vector<bool> element into a bool.
            AppendValue<typename T::value_type>(out, item);
        }
        out += ']';
    } else if constexpr (Record<T>) {
        out += '{';
        EngineJsonWriteFields(out, value);
        out += '}';
    } else {
        static_assert(kUnsupported<T>, "not a JSON record field type");
    }
}

template <class T>
void AppendMember(std::string& out, bool& first, std::string_view name, const T& value) {
    if (!first) out += ',';
    first = false;
    AppendString(out, name);
    out += ':';
    AppendValue(out, value);
}

// An integer of the node that fits I; a float only when it holds a whole number.
template <class I>
bool ReadInteger(const nlohmann::ordered_json& node, I& out) {
    if (node.is_number_unsigned()) {
        const auto number = node.get<uint64_t>();
        if (!std::in_range<I>(number)) return false;
        out = static_cast<I>(number);
        return true;
    }
    if (node.is_number_integer()) {
        const auto number = node.get<int64_t>();
        if (!std::in_range<I>(number)) return false;
        out = static_cast<I>(number);
        return true;
    }
    if (node.is_number_float()) {
        // 2^digits is exact as a double: the first whole number past the range.
        const double high = std::ldexp(1.0, std::numeric_limits<I>::digits);
        const double low = std::is_signed_v<I> ? -high : 0.0;
        const double number = node.get<double>();
        if (number != std::trunc(number) || number < low || number >= high) return false;
        out = static_cast<I>(number);
        return true;
    }
    return false;
}

template <class T>
void ReadValue(const nlohmann::ordered_json& node, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        if (node.is_boolean()) value = node.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (ReadInteger(node, number)) value = static_cast<T>(number);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(node, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!node.is_number()) return;
        const double number = node.get<double>();
        if (std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) return;
        value = static_cast<T>(number);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (node.is_string()) value = node.get<std::string>();
    } else if constexpr (IsVector<T>::value) {
        // A null list leaves the field as it was: a fresh record keeps its default list.
        if (node.is_array()) {
            T items;
            items.reserve(node.size());
            for (const auto& element : node) {
                // An element of the wrong type reads as a default element, so positions hold.
                typename T::value_type item{};
                ReadValue(element, item);
                items.push_back(std::move(item));
            }
            value = std::move(items);
        }
    } else if constexpr (Record<T>) {
        if (node.is_object()) EngineJsonReadFields(node, value);
    } else {
        static_assert(kUnsupported<T>, "not a JSON record field type");
    }
}

template <class T>
void ReadMember(const nlohmann::ordered_json& object, const char* name, T& value) {
    auto member = object.find(name);
    if (member != object.end()) ReadValue(*member, value);
}

}  // namespace detail

template <Record T>
std::string Write(const T& record) {
    std::string out;
    detail::AppendValue(out, record);
    return out;
}

template <Record T>
bool Read(std::string_view text, T& record) {
    const auto node = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions*/ false);
    if (node.is_discarded() || !node.is_object()) return false;
    EngineJsonReadFields(node, record);
    return true;
}

}  // namespace engine::json_record

// One macro call per field (up to about 80 fields: each rescan of the expansion takes one).
#define ENGINE_JSON_RECORD_PARENS ()
#define ENGINE_JSON_RECORD_EXPAND(...) \
    ENGINE_JSON_RECORD_EXPAND4(ENGINE_JSON_RECORD_EXPAND4(ENGINE_JSON_RECORD_EXPAND4(__VA_ARGS__)))
#define ENGINE_JSON_RECORD_EXPAND4(...) \
    ENGINE_JSON_RECORD_EXPAND3(ENGINE_JSON_RECORD_EXPAND3(ENGINE_JSON_RECORD_EXPAND3(__VA_ARGS__)))
#define ENGINE_JSON_RECORD_EXPAND3(...) \
    ENGINE_JSON_RECORD_EXPAND2(ENGINE_JSON_RECORD_EXPAND2(ENGINE_JSON_RECORD_EXPAND2(__VA_ARGS__)))
#define ENGINE_JSON_RECORD_EXPAND2(...) \
    ENGINE_JSON_RECORD_EXPAND1(ENGINE_JSON_RECORD_EXPAND1(ENGINE_JSON_RECORD_EXPAND1(__VA_ARGS__)))
#define ENGINE_JSON_RECORD_EXPAND1(...) __VA_ARGS__
#define ENGINE_JSON_RECORD_FOR_EACH(macro, ...) \
    __VA_OPT__(ENGINE_JSON_RECORD_EXPAND(ENGINE_JSON_RECORD_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ENGINE_JSON_RECORD_FOR_EACH_STEP(macro, field, ...) \
    macro(field) __VA_OPT__(ENGINE_JSON_RECORD_FOR_EACH_AGAIN ENGINE_JSON_RECORD_PARENS(macro, __VA_ARGS__))
#define ENGINE_JSON_RECORD_FOR_EACH_AGAIN() ENGINE_JSON_RECORD_FOR_EACH_STEP

#define ENGINE_JSON_RECORD_WRITE_FIELD(field) \
    ::engine::json_record::detail::AppendMember(out, first, #field, record.field);
#define ENGINE_JSON_RECORD_READ_FIELD(field) ::engine::json_record::detail::ReadMember(object, #field, record.field);

#define ENGINE_JSON_RECORD(Type, ...)                                                              \
    inline void EngineJsonWriteFields(std::string& out, [[maybe_unused]] const Type& record) {     \
        [[maybe_unused]] bool first = true;                                                        \
        ENGINE_JSON_RECORD_FOR_EACH(ENGINE_JSON_RECORD_WRITE_FIELD, __VA_ARGS__)                   \
    }                                                                                              \
    inline void EngineJsonReadFields([[maybe_unused]] const ::nlohmann::ordered_json& object,      \
                                     [[maybe_unused]] Type& record) {                              \
        ENGINE_JSON_RECORD_FOR_EACH(ENGINE_JSON_RECORD_READ_FIELD, __VA_ARGS__)                    \
    }                                                                                              \
    inline std::string ToJson(const Type& record) { return ::engine::json_record::Write(record); } \
    inline bool FromJson(std::string_view text, Type& record) { return ::engine::json_record::Read(text, record); }
