#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace Mosskit {

class Pool;

// The base of every pooled object: the root component of a pool's copies. It remembers the pool
// that made it (set once) and goes back to it with ReturnToPool. Derived types override the two
// hooks; the base versions raise the editor-wired events.
class PooledObject : public engine::Behaviour {
public:
    // Raised by the default spawn hook, right after the pool has activated and handed out the copy.
    engine::Event<> EventOnSpawnedFromPool;
    // Raised by the default return hook, before the pool deactivates (or, at its cap, destroys) it.
    engine::Event<> EventOnBeforeReturnPool;

    // The owning pool; null when none was set or it has been destroyed.
    Mosskit::Pool* Pool() const { return _pool.Get(); }
    // Write-once: a second pool is refused with an error while the first one lives.
    void SetPool(Mosskit::Pool* pool);

    // Back to its pool; without a live pool the copy destroys its own object.
    void ReturnToPool();

protected:
    void OnDestroy() override;

    virtual void OnSpawnedFromPool();
    virtual void OnBeforeReturnToPool();

private:
    friend class Mosskit::Pool;

    engine::Ref<Mosskit::Pool> _pool;
    bool _idle = false;  // in its pool's idle queue; kept by the pool
};

}  // namespace Mosskit
