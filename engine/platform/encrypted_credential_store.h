#pragma once

#include "engine/platform/credential_store.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Credentials in one file of a folder (normally the data folder), encrypted at rest with
// AES-256-GCM under a fresh nonce at every write. The 256-bit key lives in a file of its own beside
// it, readable and writable by the owner only (mode 0600), made from the secure random generator
// the first time a value is written. The file is read once, at construction; every change rewrites
// it whole through ReplaceFileContents, so a crash leaves the old file or the new one.
//
// A store file that cannot be read, whose key is missing or damaged, or that fails its
// authentication check (altered on disk, or written under another key) is logged and treated as
// empty; the next write replaces it. No key or value ever reaches the log.
class EncryptedCredentialStore final : public CredentialStore {
public:
    static constexpr const char* kDataFileName = "credentials.bin";
    static constexpr const char* kKeyFileName = "credentials.key";

    explicit EncryptedCredentialStore(std::filesystem::path folder);

    std::optional<std::string> Get(std::string_view key) const override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;

    std::filesystem::path DataPath() const { return _folder / kDataFileName; }
    std::filesystem::path KeyPath() const { return _folder / kKeyFileName; }

private:
    enum class KeyState { Read, Missing, Damaged };

    void Load();
    // Reads the key file into _key, limiting the file to its owner when it was not.
    KeyState ReadKey();
    // The key read or made before, the one in the key file, or a new one written to it; false
    // (logged) when none can be had.
    bool EnsureKey();
    bool Write();

    std::filesystem::path _folder;
    std::string _key;  // 32 bytes once read or made; empty before
    std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace engine
