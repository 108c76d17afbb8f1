/*
 * Wraps OpenSSL for AES-CBC, random bytes and HMAC-SHA256. Both AES functions run through
 * AesCbcTransform, which checks the sizes before handing the data over and reports a failure as
 * CryptoError. The random and HMAC functions report failure by their result instead, so callers
 * must test for false or an empty string. The random hook is the one setting kept between calls,
 * and no lock guards it.
 */
#include "engine/platform/crypto.h"

#include "engine/core/static_state.h"

#include <climits>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

namespace engine {
namespace {
SecureRandomHook& Hook() {
    static SecureRandomHook hook;
    static const StaticReset reset([] { hook = nullptr; });
    return hook;
}

constexpr size_t kAesBlockSize = 16;

// The key's length alone picks the AES variant.
const EVP_CIPHER* AesCbcCipher(size_t keySize) {
    switch (keySize) {
        case 16:
            return EVP_aes_128_cbc();
        case 24:
            return EVP_aes_192_cbc();
        case 32:
            return EVP_aes_256_cbc();
        default:
            throw CryptoError("The key must be 16, 24 or 32 bytes long.");
    }
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// One pass of the whole input; the context is released on every path.
std::string AesCbcTransform(bool encrypt, std::string_view key, std::string_view iv, std::string_view input) {
    const EVP_CIPHER* cipher = AesCbcCipher(key.size());
    if (iv.size() != kAesBlockSize) throw CryptoError("The initialisation vector must be 16 bytes long.");
    // EVP takes lengths as int; leaving a block spare keeps the padded length within int too.
    if (input.size() > static_cast<size_t>(INT_MAX) - kAesBlockSize) throw CryptoError("The input is too long.");
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), encrypt ? 1 : 0) != 1)
        throw CryptoError("The cipher could not be set up.");
    // Padding adds 1 to 16 bytes, so 15 bytes encrypt to 16 and 16 bytes to 32. The buffer has
    // room for that, and the resize at the end cuts it to what was written.
    std::string output(input.size() + kAesBlockSize, '\0');
    int length = 0;
    if (EVP_CipherUpdate(context.get(), Bytes(output), &length, Bytes(input), static_cast<int>(input.size())) != 1)
        throw CryptoError(encrypt ? "Encryption failed." : "The cipher text could not be decrypted.");
    // The final call overwrites `length`, so the first count is saved. Decrypting 32 bytes gives
    // 16 from the update and 0 to 15 from the final call, which holds back the last block to check
    // and strip its padding.
    int total = length;
    if (EVP_CipherFinal_ex(context.get(), Bytes(output) + total, &length) != 1)
        throw CryptoError(encrypt ? "Encryption failed." : "Padding is invalid and cannot be removed.");
    output.resize(static_cast<size_t>(total + length));
    return output;
}
}  // namespace

void SetSecureRandomHook(SecureRandomHook hook) { Hook() = std::move(hook); }

std::string AesCbcEncrypt(std::string_view key, std::string_view iv, std::string_view plain) {
    return AesCbcTransform(true, key, iv, plain);
}

std::string AesCbcDecrypt(std::string_view key, std::string_view iv, std::string_view cipher) {
    // Padding makes even an empty plain text one block long, so empty cipher text cannot be valid.
    if (cipher.empty() || cipher.size() % kAesBlockSize != 0)
        throw CryptoError("The cipher text must be one or more whole 16-byte blocks.");
    return AesCbcTransform(false, key, iv, cipher);
}

bool SecureRandomBytes(size_t count, std::string& out) {
    if (const auto& hook = Hook()) {
        // A hook that reports success but delivers another count is treated as failed.
        if (hook(count, out) && out.size() == count) return true;
        out.clear();
        return false;
    }
    out.assign(count, '\0');
    if (count == 0) return true;
    // RAND_bytes takes an int, so a larger count is refused, not cut short by the cast.
    if (count > static_cast<size_t>(INT_MAX) ||
        RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1) {
        out.clear();
        return false;
    }
    return true;
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // OpenSSL reads a null key pointer as "no key" even with a length of 0; give it a real one.
    static const unsigned char kEmpty = 0;
    const auto* keyData = key.empty() ? &kEmpty : reinterpret_cast<const unsigned char*>(key.data());
    if (HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length) == nullptr)
        return {};
    return std::string(reinterpret_cast<const char*>(digest), length);
}

}  // namespace engine
