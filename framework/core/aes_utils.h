#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Mosskit {

// Encrypts and decrypts short texts with a caller-given key: AES in cipher-block-chaining mode with
// PKCS#7 padding, a fresh 16-byte initialisation vector from the platform's secure random for every
// encryption, and the result laid out as the vector followed by the cipher output (Base64 in the
// text forms). Texts stored in this layout stay readable, so the layout does not change.
//
// It gives secrecy only. It protects nothing against tampering: there is no integrity check, so an
// altered text, or a wrong key, is caught only when the padding happens to come out wrong (a wrong
// key passes it about once in 256 tries and then yields garbage). The text forms also take a raw
// text as the key, cut or zero-padded to 16 bytes, with no key derivation; do not use them for
// passwords.
//
// Failures are raised: std::invalid_argument for an empty key or text that is not Base64,
// engine::CryptoError for a cipher failure. The text forms write the failure to the engine log
// first; neither a key nor a plain text is ever logged.
class AESUtils final {
public:
    AESUtils() = delete;

    // Base64 of the cipher text of `data` (UTF-8) under the key text's first 16 bytes.
    static std::string EncryptAES(std::string_view data, std::string_view key);
    // The text (its bytes as decrypted) from Base64 `encryptedData` made by EncryptAES.
    static std::string DecryptAES(std::string_view encryptedData, std::string_view key);

    // `key` is used unchanged and must be 16, 24 or 32 bytes long.
    static std::vector<uint8_t> EncryptAES(const std::vector<uint8_t>& data, const std::vector<uint8_t>& key);
    static std::vector<uint8_t> DecryptAES(const std::vector<uint8_t>& encryptedData, const std::vector<uint8_t>& key);

private:
    static std::string TruncateOrPadKey(std::string_view keyBytes, size_t desiredLength);
    static std::string Encrypt(std::string_view data, std::string_view key);
    static std::string Decrypt(std::string_view encryptedData, std::string_view key);
};

}  // namespace Mosskit
