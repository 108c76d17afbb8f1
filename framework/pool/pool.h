#pragma once

#include "engine/core/behaviour.h"
#include "framework/pool/pooled_object.h"

#include <deque>
#include <vector>

namespace engine {
struct Template;
}

namespace Mosskit {

// Keeps copies of one template so that short-lived objects are reused instead of rebuilt. Idle
// copies wait deactivated under the pool's own object; handed-out copies are listed oldest first
// until they come back. A growing pool creates copies on demand (and keeps at most _maxPoolSize
// idle ones when that is above 0); a fixed pool hands out its oldest active copy again once its
// stock is used up. Destroying the pool's object destroys the idle copies with it.
class Pool final : public engine::Behaviour {
public:
    // Editor settings. CreatePool sets them after the component has woken with these defaults.
    bool _initializeAtAwake = false;  // fill with _initPoolSize idle copies on wake
    bool _autoExpandPool = true;      // create a copy when none is idle
    int _maxPoolSize = 0;             // growing pools only: most idle copies kept; 0 or less, no cap
    int _initPoolSize = 5;
    // The template; its copies need a PooledObject on their root. Null: the pool makes nothing.
    const engine::Template* _objectToPool = nullptr;

    // A new root object "Pool_" + the template's name holding a pool with these settings. Without a
    // template it logs an error and returns null. A max of 0 or less means no cap.
    static Pool* CreatePool(bool initializeAtAwake, bool autoExpandPool, int initPoolSize,
                            const engine::Template* objectToPool, int maxPoolSize = -1);

    const engine::Template* ObjectToPool() const { return _objectToPool; }

    // Adds _initPoolSize idle copies named "<copy name>_0", "_1", ...; each call adds more.
    void InitializePool();
    // Activates and hands out a copy, or null (with an error) when a fixed pool has nothing to give.
    // The returned copy may already be queued for destruction by its own spawn hook.
    PooledObject* GetPooledObject();
    // As above, typed: the copy's root component T. Null when the root has none; the copy then
    // stays handed out, so return it through GetComponent<PooledObject>().
    template <class T>
    T* GetPooledObject();
    // Takes a handed-out copy back: idle again, or destroyed when a growing pool is at its cap.
    void ReturnToPool(PooledObject* pooledObject);
    // Returns every handed-out copy, oldest first.
    void ReturnAllToPool();
    // Drops a copy from the handed-out list without returning it; its destroy handler calls this.
    void ForgetActiveObject(PooledObject* pooledObject);

    // Live copies, handed-out ones oldest first and idle ones in the order they will be taken.
    std::vector<PooledObject*> ActiveObjects() const;
    std::vector<PooledObject*> IdleObjects() const;

protected:
    void Awake() override;

private:
    PooledObject* CreateCopy();
    PooledObject* TakeIdle();
    PooledObject* RecycleOldest();
    void Park(PooledObject* pooledObject);
    size_t LiveIdleCount();

    // Refs, so a copy destroyed from outside reads as gone instead of dangling.
    std::deque<engine::Ref<PooledObject>> _poolQueue;
    std::vector<engine::Ref<PooledObject>> _activeObjects;
};

template <class T>
T* Pool::GetPooledObject() {
    PooledObject* copy = GetPooledObject();
    return copy != nullptr ? copy->GetComponent<T>() : nullptr;
}

}  // namespace Mosskit
