#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard base64 (the "+/" alphabet) with "=" padding, over raw bytes.
std::string Base64Encode(std::string_view bytes);
// nullopt for text that is not padded standard base64: a length that is not a multiple of 4, a
// character outside the alphabet (whitespace included) or "=" anywhere but the last two places.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine
