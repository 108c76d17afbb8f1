/*
 * Keeps secrets by key behind one CredentialStore per Credentials system. The static calls find
 * the current world's system and pass through Store(), which makes the store on first need.
 */
#include "engine/platform/credential_store.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/encrypted_credential_store.h"
#include "engine/platform/platform.h"

namespace engine {

// The map's transparent comparison finds a string_view without building a string.
std::optional<std::string> MemoryCredentialStore::Get(std::string_view key) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::nullopt;
    return it->second;
}

bool MemoryCredentialStore::Set(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
    return true;
}

// Deleting a missing key also counts as success.
bool MemoryCredentialStore::Delete(std::string_view key) {
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
    return true;
}

Credentials::Credentials(World& world) : _world(world) {}

Credentials::~Credentials() = default;

CredentialStore& Credentials::Store() {
    // The folder is read only while no store exists, so setting one later does not replace a
    // memory store or move its values.
    if (!_store) {
        const std::string& folder = _world.System<Platform>().Settings().dataFolder;
        if (folder.empty()) {
            _store = std::make_unique<MemoryCredentialStore>();
        } else {
            _store = std::make_unique<EncryptedCredentialStore>(folder);
        }
    }
    return *_store;
}

void Credentials::SetStore(std::unique_ptr<CredentialStore> store) {
    if (!store) {
        Log::Error("Credentials.SetStore: the credential store is null");
        return;
    }
    // This destroys the previous store, so a reference obtained from Store() earlier must not be
    // used afterwards.
    _store = std::move(store);
}

std::optional<std::string> Credentials::Get(std::string_view key) {
    return World::Current().System<Credentials>().Store().Get(key);
}

bool Credentials::Set(std::string_view key, std::string_view value) {
    return World::Current().System<Credentials>().Store().Set(key, value);
}

bool Credentials::Delete(std::string_view key) { return World::Current().System<Credentials>().Store().Delete(key); }

}  // namespace engine
