#pragma once

#include "engine/content/json_record.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Orvex::SDK {

// What a lookup in the player's game configuration gives: the value for bool, int32_t, int64_t
// and double; for a record type (declared with ENGINE_JSON_RECORD) the record, or nullopt.
template <class T>
using GameConfigValue = std::conditional_t<engine::json_record::Record<T>, std::optional<T>, T>;

// A configuration value converted to T; throws std::runtime_error when it does not convert. A
// record is read by member names; members it lacks keep their defaults.
template <class T>
GameConfigValue<T> ConvertGameConfig(const nlohmann::ordered_json& node) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!node.is_boolean()) throw std::runtime_error("The configuration value is not a bool");
        return node.get<bool>();
    } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
        if (node.is_number_unsigned() && std::in_range<T>(node.get<uint64_t>())) return static_cast<T>(node.get<uint64_t>());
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
    } else if constexpr (engine::json_record::Record<T>) {
        if (!node.is_object()) throw std::runtime_error("The configuration value is not a JSON object");
        T record{};
        FromJson(node.dump(), record);
        return record;
    } else {
        static_assert(engine::json_record::Record<T>, "game configuration values are bool, int32_t, int64_t, "
                                                      "double or records");
    }
}

}  // namespace Orvex::SDK
