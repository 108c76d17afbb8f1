#pragma once

#include "engine/content/json_record.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Orvex::SDK {

namespace detail {
template <class T>
struct IsConfigList : std::false_type {};
template <class E, class A>
struct IsConfigList<std::vector<E, A>> : std::true_type {};
}  // namespace detail

// A configuration type that may be absent, as the platform's object types are: a string, a list or
// a record (declared with ENGINE_JSON_RECORD).
template <class T>
inline constexpr bool kIsConfigObject =
    engine::json_record::Record<T> || std::is_same_v<T, std::string> || detail::IsConfigList<T>::value;

// What a lookup in the player's game configuration gives: the value for bool, int32_t, int64_t
// and double; for a string, a list (of any of these types) or a record, the value or nullopt.
template <class T>
using GameConfigValue = std::conditional_t<kIsConfigObject<T>, std::optional<T>, T>;

// A configuration value converted to T; throws std::runtime_error when it does not convert. A
// record is read by member names; members it lacks keep their defaults.
template <class T>
GameConfigValue<T> ConvertGameConfig(const nlohmann::ordered_json& node) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!node.is_boolean()) throw std::runtime_error("The configuration value is not a bool");
        return node.get<bool>();
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        if (node.is_number_unsigned() && std::in_range<T>(node.get<uint64_t>()))
            return static_cast<T>(node.get<uint64_t>());
        if (node.is_number_integer() && !node.is_number_unsigned() && std::in_range<T>(node.get<int64_t>()))
            return static_cast<T>(node.get<int64_t>());
        if (node.is_number_float()) {
            const double number = node.get<double>();
            const double bound = std::ldexp(1.0, std::numeric_limits<T>::digits);
            if (number == std::trunc(number) && number >= -bound && number < bound) return static_cast<T>(number);
        }
        throw std::runtime_error("The configuration value is not an integer of that size");
    } else if constexpr (std::is_same_v<T, double>) {
        if (!node.is_number()) throw std::runtime_error("The configuration value is not a number");
        return node.get<double>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!node.is_string()) throw std::runtime_error("The configuration value is not a string");
        return node.get<std::string>();
    } else if constexpr (detail::IsConfigList<T>::value) {
        if (!node.is_array()) throw std::runtime_error("The configuration value is not a JSON array");
        T list;
        for (const auto& element : node) {
            if constexpr (kIsConfigObject<typename T::value_type>) {
                list.push_back(*ConvertGameConfig<typename T::value_type>(element));
            } else {
                list.push_back(ConvertGameConfig<typename T::value_type>(element));
            }
        }
        return list;
    } else if constexpr (engine::json_record::Record<T>) {
        if (!node.is_object()) throw std::runtime_error("The configuration value is not a JSON object");
        T record{};
        FromJson(node.dump(), record);
        return record;
    } else {
        static_assert(engine::json_record::Record<T>,
                      "game configuration values are bool, int32_t, int64_t, "
                      "double, strings, lists or records");
    }
}

}  // namespace Orvex::SDK
