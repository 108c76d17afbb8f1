/*
 * Keeps one object pool per template and hands out copies from it. Awake registers the pools
 * already placed under this object, TryInitPool adds others on demand, and GetPooledObject goes
 * through TryInitPool, so they all work on the same map. The key is the template's address, so two
 * templates with equal contents at different addresses get separate pools.
 */
#include "game/combat/level_pool_manager.h"

#include "engine/content/resources.h"
#include "engine/core/transform.h"
#include "framework/core/logger.h"
#include "framework/pool/pool.h"
#include "framework/pool/pooled_object.h"

#include <fmt/format.h>

namespace Corvane {

void LevelPoolManager::Awake() {
    SingletonMono<LevelPoolManager>::Awake();
    for (Mosskit::Pool* pool : gameObject()->GetComponentsInChildren<Mosskit::Pool>(true)) {
        const engine::Template* original = pool->ObjectToPool();
        if (original == nullptr) {
            Mosskit::Logger::LogWarning(fmt::format("Pool {0} has no object to pool", pool->gameObject()->Name()),
                                        this);
            continue;
        }
        // The first pool laid out for a template serves it; a second one would hide it.
        auto [it, added] = _poolDict.emplace(original, engine::Ref<Mosskit::Pool>(pool));
        if (!added) {
            Mosskit::Logger::LogError(
                fmt::format("Duplicate pool of {0}: {1} is not used", original->name, pool->gameObject()->Name()),
                this);
        }
    }
}

Mosskit::Pool* LevelPoolManager::TryInitPool(const engine::Template& original, int32_t size) {
    auto it = _poolDict.find(&original);
    if (it != _poolDict.end() && it->second != nullptr) return it->second.Get();

    Mosskit::Pool* pool = Mosskit::Pool::CreatePool(true, true, size, &original);
    if (pool == nullptr) return nullptr;
    pool->transform()->SetParent(transform());
    // Assigned rather than emplaced: emplace would keep an entry whose pool has been destroyed,
    // and each later call would then build yet another pool.
    _poolDict[&original] = engine::Ref<Mosskit::Pool>(pool);
    Mosskit::Logger::Log("Create pool " + original.name);
    return pool;
}

Mosskit::PooledObject* LevelPoolManager::GetPooledObject(const engine::Template& original) {
    // The size counts only when this call creates the pool; an earlier TryInitPool with a larger
    // size fills it ahead of use.
    Mosskit::Pool* pool = TryInitPool(original, 1);
    return pool != nullptr ? pool->GetPooledObject() : nullptr;
}

}  // namespace Corvane
