#pragma once

#include <string>
#include <string_view>

namespace Orvex::SDK {

// What every "accessToken" value is replaced with before a reply reaches the log.
inline constexpr std::string_view kAccessTokenMask = "***";

// `json` with the string value of every member named "accessToken" replaced by kAccessTokenMask.
// Member names are compared as the JSON reader decodes them, so a name spelled with escapes
// ("access\u0054oken") is masked as well; everything else keeps its printed form byte for byte. A
// text that is not JSON is masked as far as it reads like JSON (an unterminated value up to its
// end), so a broken reply never shows a token either.
std::string MaskAccessTokens(std::string_view json);

}  // namespace Orvex::SDK
