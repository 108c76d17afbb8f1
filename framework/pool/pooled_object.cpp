/*
 * Routes a copy's return and destruction to the pool it belongs to, and raises the editor events
 * from the default hooks.
 */
#include "framework/pool/pooled_object.h"

#include "framework/core/logger.h"
#include "framework/pool/pool.h"

namespace Mosskit {

void PooledObject::SetPool(Mosskit::Pool* pool) {
    if (_pool) {
        Logger::LogError("Cannot set pool, because it had already set", this);
        return;
    }
    _pool = pool;
}

void PooledObject::ReturnToPool() {
    if (Mosskit::Pool* pool = _pool.Get()) {
        pool->ReturnToPool(this);
        return;
    }
    Logger::LogError("Pool is null => Destroy!");
    engine::Destroy(gameObject());
}

void PooledObject::OnDestroy() {
    // Clears only the handed-out list; a ref still in the idle queue is skipped when the pool
    // reaches it.
    if (Mosskit::Pool* pool = _pool.Get()) pool->ForgetActiveObject(this);
}

void PooledObject::OnSpawnedFromPool() { EventOnSpawnedFromPool.Invoke(); }

void PooledObject::OnBeforeReturnToPool() { EventOnBeforeReturnPool.Invoke(); }

}  // namespace Mosskit
