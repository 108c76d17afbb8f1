/*
 * Inserts commas into a number's decimal text; the lowest int64_t therefore needs no negation,
 * which would overflow.
 */
#include "game/screens/number_format.h"

#include <string_view>

namespace Corvane {

std::string FormatThousands(int64_t value) {
    const std::string digits = std::to_string(value);
    const std::string_view sign = value < 0 ? "-" : "";
    const std::string_view magnitude = std::string_view(digits).substr(sign.size());
    std::string text(sign);
    for (size_t i = 0; i < magnitude.size(); ++i) {
        // For 1250 the comma goes in at i = 1, where three digits remain; i > 0 keeps 360 from
        // becoming ",360".
        if (i > 0 && (magnitude.size() - i) % 3 == 0) text += ',';
        text += magnitude[i];
    }
    return text;
}

}  // namespace Corvane
