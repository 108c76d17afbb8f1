#include "engine/platform/crypto.h"

#include <climits>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace engine {

bool SecureRandomBytes(size_t count, std::string& out) {
    out.assign(count, '\0');
    if (count == 0) return true;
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
