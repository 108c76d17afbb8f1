/*
 * Plain default-initialised records with their JSON field lists: Root holds one JsonItem and a
 * list of JsonArrItem, while DataManager stands on its own.
 */
#pragma once

#include "engine/content/json_record.h"

#include <fmt/format.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Orvex::SDK {

// The shapes the diagnostic harness expects of a sample game configuration when it reads the
// configuration into records. Plain records, no behaviour.

struct JsonItem {
    int32_t number1 = 0;
    double number2 = 0.0;
};
// The fields are listed by name and JSON is matched by those names, so renaming a field changes
// which member is read.
ENGINE_JSON_RECORD(JsonItem, number1, number2)

struct JsonArrItem {
    int32_t level = 0;
    int32_t hp = 0;
};
ENGINE_JSON_RECORD(JsonArrItem, level, hp)

struct Root {
    int32_t number1 = 0;
    double number2 = 0.0;
    // 64-bit, unlike number1, so a value such as 3000000000 fits.
    int64_t number3 = 0;
    int64_t number4 = 0;
    double number5 = 0.0;
    std::string str1;
    std::string str;
    bool isBool1 = false;
    bool isBool2 = false;
    std::vector<JsonArrItem> jsonArr;
    std::vector<int32_t> numberArr;
    std::vector<std::string> strArr;
    JsonItem jsonItem;
};
ENGINE_JSON_RECORD(Root, number1, number2, number3, number4, number5, str1, str, isBool1, isBool2, jsonArr, numberArr,
                   strArr, jsonItem)

struct DataManager {
    std::string name;
    int64_t coin = 0;
    int32_t exp = 0;
    int32_t level = 0;

    // A default record gives "name = , coin = 0, exp = 0, level = 0".
    std::string ToString() const {
        return fmt::format("name = {0}, coin = {1}, exp = {2}, level = {3}", name, coin, exp, level);
    }
};
ENGINE_JSON_RECORD(DataManager, name, coin, exp, level)

}  // namespace Orvex::SDK
