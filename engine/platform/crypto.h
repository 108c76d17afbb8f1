#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `count` bytes from the operating system's cryptographically secure generator. False when the
// generator could not deliver them; `out` is then empty.
bool SecureRandomBytes(size_t count, std::string& out);

// HMAC-SHA256 of `message` keyed with `key`: 32 raw bytes (empty in the unlikely case that the
// library fails).
std::string HmacSha256(std::string_view key, std::string_view message);

}  // namespace engine
