/*
 * Provides the pooled test object and the two templates that pool tests build on. The object
 * records, at the moment each hook runs, whether it was active and listed, because that order
 * cannot be seen once the pool call has returned. The fixture registers both templates before
 * loading them and keeps the loaded pointers for its tests.
 */
#pragma once

#include "engine/content/resources.h"
#include "framework/pool/pool.h"
#include "framework/pool/pooled_object.h"
#include "tests/support/world_fixture.h"

#include <string>
#include <vector>

namespace pool_testing {

// A pooled copy that counts its hooks and notes what it saw when they ran.
class Shell : public Mosskit::PooledObject {
public:
    int spawns = 0;
    int returns = 0;
    bool activeAtSpawn = false;
    bool listedAtSpawn = false;
    bool activeAtReturn = false;
    bool listedAtReturn = false;
    // Not owned. Null means no tracing; otherwise the vector must outlive the returns that write
    // to it.
    std::vector<std::string>* returnTrace = nullptr;

protected:
    void OnSpawnedFromPool() override {
        ++spawns;
        // State is noted before the base hook runs, so nothing done there can affect the record.
        activeAtSpawn = gameObject()->ActiveSelf();
        listedAtSpawn = IsListed();
        PooledObject::OnSpawnedFromPool();
    }
    void OnBeforeReturnToPool() override {
        ++returns;
        activeAtReturn = gameObject()->ActiveSelf();
        listedAtReturn = IsListed();
        if (returnTrace != nullptr) returnTrace->push_back(Name());
        PooledObject::OnBeforeReturnToPool();
    }

private:
    // Asks the pool's own active list, so the copy must already know its pool when a hook runs.
    bool IsListed() const {
        for (auto* copy : Pool()->ActiveObjects())
            if (copy == this) return true;
        return false;
    }
};

// Registers "Pool/Shell" (root: Shell) and "Pool/Bare" (root without a PooledObject).
class PoolFixture : public testing_support::WorldFixture {
protected:
    PoolFixture() {
        engine::Resources::RegisterTemplate(
            "Pool/Shell", [](engine::GameObject& root, const nlohmann::json&) { root.AddComponent<Shell>(); });
        // The empty builder is deliberate: the root gets no PooledObject, which a pool has to
        // reject.
        engine::Resources::RegisterTemplate("Pool/Bare", [](engine::GameObject&, const nlohmann::json&) {});
        shell = engine::Resources::LoadTemplate("Pool/Shell");
        bare = engine::Resources::LoadTemplate("Pool/Bare");
    }

    static Shell* Get(Mosskit::Pool* pool) { return pool->GetPooledObject<Shell>(); }

    static std::vector<std::string> NamesOf(const std::vector<Mosskit::PooledObject*>& copies) {
        std::vector<std::string> names;
        for (auto* copy : copies) names.push_back(copy->Name());
        return names;
    }

    const engine::Template* shell = nullptr;
    const engine::Template* bare = nullptr;
};

}  // namespace pool_testing
