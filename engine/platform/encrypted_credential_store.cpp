/*
 * Keeps string credentials in a map and saves the whole map, encrypted with AES-256-GCM, to a data
 * file whose key lies in a file of its own. The constructor loads both files; look-ups then touch
 * memory only, while a change writes the data file anew. The key is read or made before the first
 * write. On disk the data is a plain marker, then nonce, ciphertext and tag. When loading fails,
 * the reason is logged and the map stays empty.
 */
#include "engine/platform/encrypted_credential_store.h"

#include "engine/core/log.h"
#include "engine/platform/crypto.h"
#include "engine/platform/read_file.h"
#include "engine/platform/replace_file.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <cstdint>
#include <memory>

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr size_t kKeySize = 32;
// The IV length OpenSSL uses for GCM by default. Neither init call sets another, so this value
// cannot change by itself.
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;
// Stands unencrypted in front of the sealed bytes, so Load can tell a foreign file apart before it
// tries to decrypt.
constexpr std::string_view kMagic = "CRD1";
// Bound to the ciphertext, so a file of another format or version never decrypts as this one.
constexpr std::string_view kAssociatedData = "engine.credentials.v1";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// nonce | ciphertext | tag
std::optional<std::string> Encrypt(const std::string& key, std::string_view plain) {
    // A new nonce for each call: GCM loses its protection when one repeats under the same key. It
    // need not be secret and is stored in front of the ciphertext.
    std::string nonce;
    if (!SecureRandomBytes(kNonceSize, nonce)) return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) return std::nullopt;
    // GCM adds no padding, so the ciphertext is exactly as long as the plain text.
    std::string cipher(plain.size(), '\0');
    std::string tag(kTagSize, '\0');
    int length = 0;
    int total = 0;
    // The update with a null output feeds in the associated data. It must come before the plain
    // text, and Decrypt has to pass the same bytes.
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length, Bytes(kAssociatedData),
                          static_cast<int>(kAssociatedData.size())) != 1 ||
        EVP_EncryptUpdate(context.get(), Bytes(cipher), &length, Bytes(plain), static_cast<int>(plain.size())) != 1)
        return std::nullopt;
    total = length;
    // The tag exists only after the final call, so the order of these two matters.
    if (EVP_EncryptFinal_ex(context.get(), Bytes(cipher) + total, &length) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), tag.data()) != 1)
        return std::nullopt;
    return nonce + cipher + tag;
}

// nullopt when the authentication check fails: the bytes were altered or the key is another.
std::optional<std::string> Decrypt(const std::string& key, std::string_view sealed) {
    // Without this the size subtractions below would wrap. Exactly 28 bytes is allowed and means
    // an empty plain text.
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    const std::string_view nonce = sealed.substr(0, kNonceSize);
    const std::string_view cipher = sealed.substr(kNonceSize, sealed.size() - kNonceSize - kTagSize);
    std::string tag(sealed.substr(sealed.size() - kTagSize));
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context) return std::nullopt;
    std::string plain(cipher.size(), '\0');
    int length = 0;
    int total = 0;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &length, Bytes(kAssociatedData),
                          static_cast<int>(kAssociatedData.size())) != 1 ||
        EVP_DecryptUpdate(context.get(), Bytes(plain), &length, Bytes(cipher), static_cast<int>(cipher.size())) != 1)
        return std::nullopt;
    total = length;
    // The expected tag must be set before the final call, which compares it. Until that succeeds
    // the decrypted bytes are unverified, so they are returned only afterwards.
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) != 1 ||
        EVP_DecryptFinal_ex(context.get(), Bytes(plain) + total, &length) != 1)
        return std::nullopt;
    return plain;
}

// The entries as length-prefixed bytes, so any key or value survives the round trip unchanged.
void AppendField(std::string& out, std::string_view field) {
    // Four length bytes, highest first, then the field itself: a field of 300 bytes starts with 00
    // 00 01 2C.
    const auto size = static_cast<uint32_t>(field.size());
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((size >> shift) & 0xFF);
    out += field;
}

bool ReadField(std::string_view& in, std::string& field) {
    if (in.size() < 4) return false;
    uint32_t size = 0;
    // The cast to unsigned char keeps bytes from 0x80 upwards from being sign-extended into the
    // higher bits.
    for (int i = 0; i < 4; ++i) size = (size << 8) | static_cast<unsigned char>(in[i]);
    in.remove_prefix(4);
    // The length comes from the data, so it is compared with what is left before anything is
    // copied.
    if (in.size() < size) return false;
    field.assign(in.substr(0, size));
    in.remove_prefix(size);
    return true;
}

std::string Serialise(const std::map<std::string, std::string, std::less<>>& values) {
    std::string out;
    for (const auto& [key, value] : values) {
        AppendField(out, key);
        AppendField(out, value);
    }
    return out;
}

bool Deserialise(std::string_view in, std::map<std::string, std::string, std::less<>>& values) {
    // Filled apart from the caller's map, so content that breaks off halfway leaves values as it
    // was. A key without its value counts as damage; of two equal keys the later one wins.
    std::map<std::string, std::string, std::less<>> read;
    while (!in.empty()) {
        std::string key;
        std::string value;
        if (!ReadField(in, key) || !ReadField(in, value)) return false;
        read.insert_or_assign(std::move(key), std::move(value));
    }
    values = std::move(read);
    return true;
}

void LogUnreadable(std::string_view reason) {
    Log::Error(fmt::format("CredentialStore: the stored credentials cannot be read ({0}); starting empty", reason));
}

constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;

}  // namespace

EncryptedCredentialStore::EncryptedCredentialStore(fs::path folder) : _folder(std::move(folder)) { Load(); }

std::optional<std::string> EncryptedCredentialStore::Get(std::string_view key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

bool EncryptedCredentialStore::Set(std::string_view key, std::string_view value) {
    // Memory changes before the disk: when Write fails, Get already returns the new value, and the
    // next successful write saves it.
    _values.insert_or_assign(std::string(key), std::string(value));
    return Write();
}

bool EncryptedCredentialStore::Delete(std::string_view key) {
    auto it = _values.find(key);
    // A key that is not there counts as deleted, and no file is written.
    if (it == _values.end()) return true;
    _values.erase(it);
    return Write();
}

void EncryptedCredentialStore::Load() {
    const FileContents file = ReadFileContents(DataPath());
    // No data file is the normal state before the first write, so nothing is logged.
    if (file.failure == FileReadFailure::Missing) return;
    if (!file.Read()) return LogUnreadable(file.error);
    switch (ReadKey()) {
        case KeyState::Read:
            break;
        case KeyState::Missing:
            return LogUnreadable("the key file is missing");
        case KeyState::Damaged:
            return LogUnreadable("the key file is damaged");
    }
    const std::string_view bytes(file.bytes);
    // A file shorter than the marker gives a shorter substring and simply fails to match. Past
    // this point the file holds at least the marker, so cutting it off below cannot throw.
    if (bytes.substr(0, kMagic.size()) != kMagic) return LogUnreadable("the file is not a credential store");
    const std::optional<std::string> plain = Decrypt(_key, bytes.substr(kMagic.size()));
    if (!plain) return LogUnreadable("the file was altered or written under another key");
    if (!Deserialise(*plain, _values)) return LogUnreadable("the content is damaged");
}

EncryptedCredentialStore::KeyState EncryptedCredentialStore::ReadKey() {
    const FileContents key = ReadFileContents(KeyPath(), kKeySize);
    if (key.failure == FileReadFailure::Missing) return KeyState::Missing;
    if (!key.Read() || key.bytes.size() != kKeySize) return KeyState::Damaged;
    std::error_code ec;
    const fs::perms perms = fs::status(KeyPath(), ec).permissions();
    // Any permission bit besides owner read and write counts: mode 0644 leaves 0044 after the
    // mask, 0600 leaves nothing.
    if (!ec && (perms & ~kOwnerOnly) != fs::perms::none) {
        fs::permissions(KeyPath(), kOwnerOnly, fs::perm_options::replace, ec);
        Log::Warning("CredentialStore: the key file could be read by others; it is now limited to its owner");
    }
    _key = key.bytes;
    return KeyState::Read;
}

bool EncryptedCredentialStore::EnsureKey() {
    // Once a key is in memory the key file is not read again.
    if (!_key.empty() || ReadKey() == KeyState::Read) return true;
    std::string key;
    if (!SecureRandomBytes(kKeySize, key)) {
        Log::Error("CredentialStore: cannot make a key: the secure random generator failed");
        return false;
    }
    std::string error;
    if (!ReplaceFileContents(KeyPath(), key, error)) {
        Log::Error(fmt::format("CredentialStore: cannot write the key file: {0}", error));
        return false;
    }
    // The temporary file behind ReplaceFileContents is already owner-only; say so explicitly.
    std::error_code ec;
    fs::permissions(KeyPath(), kOwnerOnly, fs::perm_options::replace, ec);
    if (ec) {
        Log::Error(fmt::format("CredentialStore: cannot limit the key file to its owner: {0}", ec.message()));
        return false;
    }
    // Set last, once the key is on disk and limited to its owner, so Write does not encrypt under
    // a key that a later run could not find.
    _key = std::move(key);
    return true;
}

bool EncryptedCredentialStore::Write() {
    if (!EnsureKey()) return false;
    // Seals the full map each time; the file is never patched in place.
    const std::optional<std::string> sealed = Encrypt(_key, Serialise(_values));
    if (!sealed) {
        Log::Error("CredentialStore: cannot encrypt the credentials");
        return false;
    }
    std::string error;
    if (!ReplaceFileContents(DataPath(), std::string(kMagic) + *sealed, error)) {
        Log::Error(fmt::format("CredentialStore: cannot write the credentials: {0}", error));
        return false;
    }
    return true;
}

}  // namespace engine
