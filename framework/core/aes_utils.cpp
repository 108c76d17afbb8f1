/*
 * Builds the text and byte forms on one private pair, Encrypt and Decrypt, which fix the layout of
 * vector first, cipher output after. The text forms add the key fitting, the Base64 step and the
 * logging around that pair; the byte forms only convert containers and let errors pass through
 * unlogged.
 */
#include "framework/core/aes_utils.h"

#include "engine/core/log.h"
#include "engine/platform/base64.h"
#include "engine/platform/crypto.h"

#include <stdexcept>

namespace Mosskit {
namespace {
constexpr size_t kIvSize = 16;
constexpr size_t kTextKeySize = 16;

// Has to run before the key is fitted to length, since a padded key is no longer empty and the
// check would pass.
void RequireKey(std::string_view key) {
    if (key.empty()) throw std::invalid_argument("Key cannot be empty.");
}

std::string ToBytes(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }
std::vector<uint8_t> FromBytes(std::string_view bytes) { return std::vector<uint8_t>(bytes.begin(), bytes.end()); }
}  // namespace

std::string AESUtils::TruncateOrPadKey(std::string_view keyBytes, size_t desiredLength) {
    // Works on bytes, not characters: a 3-byte key gains 13 zero bytes, and a 20-byte key loses
    // its last 4, so keys that share their first 16 bytes are the same key.
    std::string key(keyBytes.substr(0, desiredLength));
    key.resize(desiredLength, '\0');
    return key;
}

std::string AESUtils::Encrypt(std::string_view data, std::string_view key) {
    std::string iv;
    if (!engine::SecureRandomBytes(kIvSize, iv)) throw engine::CryptoError("The secure random generator failed.");
    // Five bytes of data give 16 + 16 = 32 bytes; sixteen give 48, because the padding then fills
    // a whole extra block.
    return iv + engine::AesCbcEncrypt(key, iv, data);
}

std::string AESUtils::Decrypt(std::string_view encryptedData, std::string_view key) {
    // Without this check the substr below would throw std::out_of_range, which DecryptAES does not
    // catch and log.
    if (encryptedData.size() < kIvSize)
        throw engine::CryptoError("The cipher text is shorter than its 16-byte initialisation vector.");
    return engine::AesCbcDecrypt(key, encryptedData.substr(0, kIvSize), encryptedData.substr(kIvSize));
}

std::string AESUtils::EncryptAES(std::string_view data, std::string_view key) {
    RequireKey(key);
    try {
        return engine::Base64Encode(Encrypt(data, TruncateOrPadKey(key, kTextKeySize)));
    } catch (const engine::CryptoError& error) {
        engine::Log::Error(std::string("Encryption failed: ") + error.what());
        throw;
    }
}

std::string AESUtils::DecryptAES(std::string_view encryptedData, std::string_view key) {
    RequireKey(key);
    auto decoded = engine::Base64Decode(encryptedData);
    if (!decoded) {
        const std::invalid_argument error("The input is not a valid padded Base64 string.");
        engine::Log::Error(std::string("Invalid Base64 string: ") + error.what());
        throw error;
    }
    try {
        return Decrypt(*decoded, TruncateOrPadKey(key, kTextKeySize));
    } catch (const engine::CryptoError& error) {
        engine::Log::Error(std::string("Decryption failed: ") + error.what());
        throw;
    }
}

std::vector<uint8_t> AESUtils::EncryptAES(const std::vector<uint8_t>& data, const std::vector<uint8_t>& key) {
    return FromBytes(Encrypt(ToBytes(data), ToBytes(key)));
}

std::vector<uint8_t> AESUtils::DecryptAES(const std::vector<uint8_t>& encryptedData, const std::vector<uint8_t>& key) {
    return FromBytes(Decrypt(ToBytes(encryptedData), ToBytes(key)));
}

}  // namespace Mosskit
