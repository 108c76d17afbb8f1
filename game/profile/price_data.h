#pragma once

#include "engine/content/json_record.h"
#include "game/profile/user_data.h"

#include <cstdint>

namespace Corvane {

// A price in one of the two currencies.
struct PriceData {
    ECurrencyType currencyType = ECurrencyType::Money;
    int32_t amount = 0;
};
ENGINE_JSON_RECORD(PriceData, currencyType, amount)

}  // namespace Corvane
