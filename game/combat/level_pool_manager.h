#pragma once

#include "engine/core/object.h"
#include "framework/core/singleton_mono.h"

#include <cstdint>
#include <map>

namespace engine {
struct Template;
}

namespace Mosskit {
class Pool;
class PooledObject;
}  // namespace Mosskit

namespace Corvane {

// The object pools of a level, one per template, created on first use. One per level scene; the
// pools live under its object, so they go with the level. Pools laid out under it in the scene are
// registered when it wakes.
class LevelPoolManager final : public Mosskit::SingletonMono<LevelPoolManager> {
public:
    // The template's pool: the registered one (the size is then ignored), else a new growing pool
    // filled with `size` copies, logged as "Create pool <name>".
    Mosskit::Pool* TryInitPool(const engine::Template& original, int32_t size);
    // A copy from the template's pool, made with size 1 when there is none yet. Null when the pool
    // has nothing to give.
    Mosskit::PooledObject* GetPooledObject(const engine::Template& original);

protected:
    void Awake() override;

private:
    // Refs: a pool destroyed from outside counts as missing and is made again.
    std::map<const engine::Template*, engine::Ref<Mosskit::Pool>> _poolDict;
};

}  // namespace Corvane
