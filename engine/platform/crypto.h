#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// `count` bytes from the operating system's cryptographically secure generator. False when the
// generator could not deliver them; `out` is then empty.
bool SecureRandomBytes(size_t count, std::string& out);

// Stands in for the operating system's generator behind SecureRandomBytes, so that tests can fix
// what it draws (an initialisation vector, say). Same contract as SecureRandomBytes. An empty hook
// restores the operating system's generator, as does every static-state reset.
using SecureRandomHook = std::function<bool(size_t count, std::string& out)>;
void SetSecureRandomHook(SecureRandomHook hook);

// A failure of a cipher operation: a key or vector of the wrong size, damaged cipher text, a bad
// padding. The message names the failure only, never a key or a plain text.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// AES in cipher-block-chaining mode with PKCS#7 padding, on OpenSSL's EVP. `key` is 16, 24 or 32
// bytes (AES-128, -192, -256), `iv` 16 bytes. There is no integrity check: decryption with a wrong
// key or of altered text fails only when the padding comes out wrong, and may instead return garbage.
// Both throw CryptoError.
std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain);
std::string AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher);

// HMAC-SHA256 of `message` keyed with `key`: 32 raw bytes (empty in the unlikely case that the
// library fails).
std::string HmacSha256(std::string_view key, std::string_view message);

}  // namespace engine
