#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace Orvex::SDK {

// Text as standard base64 of its UTF-8 bytes, the form game data travels in.
std::string ToBase64Text(std::string_view text);
// The reverse; throws std::invalid_argument when `base64` is not padded standard base64. Bytes
// that are not UTF-8 read as U+FFFD, as the platform's text decoder does.
std::string FromBase64Text(std::string_view base64);
// `bytes` read as UTF-8 text, every invalid sequence replaced by U+FFFD.
std::string Utf8Lossy(std::string_view bytes);
// The message of an error, for a log line.
std::string ErrorText(const std::exception_ptr& error);

}  // namespace Orvex::SDK
