#pragma once

#include "engine/core/enum_names.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Mosskit {

// How one text is compared with another. Values outside the list behave as Exactly.
enum class EStringMatchType : int32_t { Exactly = 0, Exactly_IgnoreCase = 1, Contains = 2, Contains_IgnoreCase = 3 };

// Text matching, camel-case splitting, capitalisation and number parsing on UTF-8 text. Letter case
// follows Unicode's simple case mappings, the same on every device (no culture-specific rules such
// as the Turkish dotless i). Bytes that are not valid UTF-8 are kept as they are and count as
// characters that are not lower-case.
class StringExtension final {
public:
    // Exactly: same characters; Exactly_IgnoreCase: same characters ignoring case; Contains:
    // comparedString occurs in text; Contains_IgnoreCase: Contains(text, comparedString, true).
    static bool IsMatchWith(std::string_view text, std::string_view comparedString,
                            EStringMatchType matchType = EStringMatchType::Exactly);
    // With ignoreCase both texts are lower-cased before the search.
    static bool Contains(std::string_view text, std::string_view comparedString, bool ignoreCase);
    // "ShopPopupView" -> "Shop Popup View", "myUIRoot" -> "My UI Root"; an empty text stays empty.
    static std::string SplitCamelCase(std::string_view camelCaseString);
    // The text with its first character upper-cased. Throws std::invalid_argument for an absent
    // input and std::out_of_range for an empty one.
    static std::string CapitalizeFirstChar(std::optional<std::string_view> input);
    // The text as a float in the invariant form: surrounding white space, a leading sign, a decimal
    // point and an exponent are allowed; thousands separators, a decimal comma, "Infinity" and
    // "NaN" are not. Anything else, or a value beyond the float range, gives 0.
    static float TryParseToFloat(std::string_view text);
};

}  // namespace Mosskit

ENGINE_ENUM_NAMES(Mosskit::EStringMatchType, Exactly, Exactly_IgnoreCase, Contains, Contains_IgnoreCase);
