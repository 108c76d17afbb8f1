/*
 * Moves copies between two lists of refs: _poolQueue for idle ones and _activeObjects for those
 * handed out. GetPooledObject takes from the front of the queue, else creates a copy or, in a
 * fixed pool, recycles the oldest active one; ReturnToPool runs the return hook and then parks or
 * destroys the copy. Activation, deactivation and hooks can run user code that destroys the copy
 * or calls back into the pool, so refs are checked again after such steps and _idle guards against
 * double returns.
 */
#include "framework/pool/pool.h"

#include "engine/content/resources.h"
#include "engine/core/safe_call.h"
#include "engine/core/transform.h"
#include "framework/core/logger.h"

#include <fmt/format.h>

#include <algorithm>

namespace Mosskit {
namespace {

void AppendIndex(engine::GameObject* object, size_t index) {
    object->SetName(object->Name() + fmt::format("_{0}", index));
}

std::vector<PooledObject*> Live(const auto& refs) {
    std::vector<PooledObject*> result;
    for (const auto& ref : refs)
        if (PooledObject* copy = ref.Get()) result.push_back(copy);
    return result;
}

}  // namespace

Pool* Pool::CreatePool(bool initializeAtAwake, bool autoExpandPool, int initPoolSize,
                       const engine::Template* objectToPool, int maxPoolSize) {
    if (objectToPool == nullptr) {
        Logger::LogError("Cannot create a pool without an object to pool");
        return nullptr;
    }
    auto* object = engine::GameObject::Create("Pool_" + objectToPool->name);
    // Wakes here with the defaults, so its own initial fill stays off; the fill below uses the
    // settings given.
    auto* pool = object->AddComponent<Pool>();
    pool->_initializeAtAwake = initializeAtAwake;
    pool->_autoExpandPool = autoExpandPool;
    pool->_initPoolSize = initPoolSize;
    pool->_objectToPool = objectToPool;
    pool->_maxPoolSize = maxPoolSize;
    if (initializeAtAwake) pool->InitializePool();
    return pool;
}

void Pool::Awake() {
    if (_initializeAtAwake) InitializePool();
}

void Pool::InitializePool() {
    if (_objectToPool == nullptr) return;
    for (int i = 0; i < _initPoolSize; ++i) {
        PooledObject* copy = CreateCopy();
        if (copy == nullptr) continue;
        engine::Ref<PooledObject> alive(copy);
        // Marked before deactivation: a disable handler that returned an unmarked copy would park
        // it, and the code below would queue it a second time.
        copy->_idle = true;
        copy->gameObject()->SetActive(false);
        if (!alive) continue;
        AppendIndex(copy->gameObject(), static_cast<size_t>(i));
        _poolQueue.emplace_back(copy);
    }
}

PooledObject* Pool::GetPooledObject() {
    PooledObject* copy = TakeIdle();
    if (copy == nullptr) {
        if (!_autoExpandPool) return RecycleOldest();
        if (_objectToPool == nullptr) {
            Logger::LogError("Cannot get PooledObject", this);
            return nullptr;
        }
        copy = CreateCopy();
        if (copy == nullptr) return nullptr;
        // With none idle, the count of active copies serves as the next suffix: five handed out
        // give "_5". It can repeat once an active copy has been destroyed.
        AppendIndex(copy->gameObject(), _activeObjects.size());
    }
    engine::Ref<PooledObject> alive(copy);
    copy->gameObject()->SetActive(true);
    if (!alive) return nullptr;
    // Appending keeps the list oldest first, which RecycleOldest relies on.
    _activeObjects.emplace_back(copy);
    // Hooks are user code: an exception is logged so the lists stay consistent.
    engine::SafeCall(copy, [copy] { copy->OnSpawnedFromPool(); });
    return alive.Get();
}

void Pool::ReturnToPool(PooledObject* pooledObject) {
    if (!engine::IsAlive(pooledObject)) {
        Logger::LogError("Cannot return a missing object to pool", this);
        return;
    }
    const std::string& name = pooledObject->Name();
    if (pooledObject->Pool() != this) {
        Logger::LogError("Cannot return " + name + " to pool, because it's not in this pool", this);
        return;
    }
    auto it = std::find(_activeObjects.begin(), _activeObjects.end(), pooledObject);
    if (it != _activeObjects.end()) {
        _activeObjects.erase(it);
    } else {
        // A copy that ForgetActiveObject dropped lands here too; not being idle, it is still taken
        // back after the error.
        Logger::LogError("Something went wrong! " + name + " isn't in activeObjects", this);
        // Already idle: a second queue entry would hand the same copy out twice.
        if (pooledObject->_idle) return;
    }
    engine::Ref<PooledObject> alive(pooledObject);
    engine::SafeCall(pooledObject, [pooledObject] { pooledObject->OnBeforeReturnToPool(); });
    // The hook may have returned it already.
    if (!alive || pooledObject->_idle) return;
    // With a cap of 3, a return that finds two live idle copies parks the third, and one that
    // finds three destroys its copy. Only returns are checked: an initial fill of 5 keeps all
    // five.
    if (_autoExpandPool && _maxPoolSize > 0 && LiveIdleCount() >= static_cast<size_t>(_maxPoolSize)) {
        engine::Destroy(pooledObject->gameObject());
        return;
    }
    Park(pooledObject);
}

void Pool::ReturnAllToPool() {
    // Each return edits the list, so walk a snapshot.
    const auto snapshot = _activeObjects;
    // A copy destroyed along the way reads as null and is skipped; one handed out for the first
    // time during the walk is not in the snapshot and stays out.
    for (const auto& ref : snapshot)
        if (PooledObject* copy = ref.Get()) ReturnToPool(copy);
}

void Pool::ForgetActiveObject(PooledObject* pooledObject) {
    auto it = std::find(_activeObjects.begin(), _activeObjects.end(), pooledObject);
    if (it != _activeObjects.end()) _activeObjects.erase(it);
}

std::vector<PooledObject*> Pool::ActiveObjects() const { return Live(_activeObjects); }

std::vector<PooledObject*> Pool::IdleObjects() const { return Live(_poolQueue); }

// The new copy is in neither list and not marked idle; the caller must queue it or list it.
PooledObject* Pool::CreateCopy() {
    engine::GameObject* object = engine::Instantiate(*_objectToPool, transform());
    if (object == nullptr) return nullptr;
    auto* copy = object->GetComponent<PooledObject>();
    if (copy == nullptr) {
        Logger::LogError("Cannot pool " + object->Name() + ", because it has no PooledObject", this);
        engine::Destroy(object);
        return nullptr;
    }
    copy->SetPool(this);
    return copy;
}

PooledObject* Pool::TakeIdle() {
    // Idle copies destroyed from outside are still queued; skip them.
    while (!_poolQueue.empty()) {
        PooledObject* copy = _poolQueue.front().Get();
        _poolQueue.pop_front();
        if (copy == nullptr) continue;
        copy->_idle = false;
        return copy;
    }
    return nullptr;
}

PooledObject* Pool::RecycleOldest() {
    // Dead refs go first, so the front is a live copy. With A, B, C active the call hands out A
    // and leaves B, C, A; moving it before the hook means a nested request from the hook gets B.
    std::erase_if(_activeObjects, [](const auto& ref) { return !ref; });
    if (_activeObjects.empty()) {
        Logger::LogError("Cannot get PooledObject", this);
        return nullptr;
    }
    // Its current user simply loses it: no deactivation and no return hook.
    engine::Ref<PooledObject> oldest = _activeObjects.front();
    _activeObjects.erase(_activeObjects.begin());
    _activeObjects.push_back(oldest);
    PooledObject* copy = oldest.Get();
    engine::SafeCall(copy, [copy] { copy->OnSpawnedFromPool(); });
    return oldest.Get();
}

void Pool::Park(PooledObject* pooledObject) {
    engine::Ref<PooledObject> alive(pooledObject);
    // Marked idle before deactivation, so a disable handler that returns it again is refused.
    pooledObject->_idle = true;
    pooledObject->gameObject()->SetActive(false);
    if (!alive) return;
    // Its user may have moved it under another object; back under the pool, it is not destroyed
    // along with that object.
    pooledObject->transform()->SetParent(transform());
    _poolQueue.emplace_back(pooledObject);
}

size_t Pool::LiveIdleCount() {
    std::erase_if(_poolQueue, [](const auto& ref) { return !ref; });
    return _poolQueue.size();
}

}  // namespace Mosskit
