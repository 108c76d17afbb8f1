#pragma once

#include "engine/core/world_system.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class World;

// A small key-value store for secrets (access tokens and the like), kept apart from the stored
// preferences. Values are never logged by any implementation.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    // nullopt when the key holds nothing.
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    // False, with an error logged, when the value could not be made lasting; it is still held for
    // the rest of the run.
    virtual bool Set(std::string_view key, std::string_view value) = 0;
    // Removes the key; false, with an error logged, when the removal could not be made lasting.
    virtual bool Delete(std::string_view key) = 0;
};

// Values held in memory only: what tests use, and the store while the platform has no data folder.
class MemoryCredentialStore final : public CredentialStore {
public:
    std::optional<std::string> Get(std::string_view key) const override;
    bool Set(std::string_view key, std::string_view value) override;
    bool Delete(std::string_view key) override;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

// The current world's credential store, with a static view of it in the manner of PlayerPrefs.
// Unless one is set, the store is made at first use: the encrypted file store in the platform's
// data folder when it has one, otherwise a memory store.
class Credentials final : public WorldSystem {
public:
    explicit Credentials(World& world);
    ~Credentials() override;

    CredentialStore& Store();
    // Null is refused with an error.
    void SetStore(std::unique_ptr<CredentialStore> store);

    static std::optional<std::string> Get(std::string_view key);
    static bool Set(std::string_view key, std::string_view value);
    static bool Delete(std::string_view key);

private:
    World& _world;
    std::unique_ptr<CredentialStore> _store;
};

}  // namespace engine
