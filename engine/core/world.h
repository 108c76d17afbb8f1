#pragma once

#include "engine/core/component_cast.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world_system.h"

#include <memory>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class RoutineScheduler;
class Scene;
class SceneManager;

// The running game: clocks, scenes, the per-frame lists of behaviours, routines and the systems.
// There is one world at a time, reached through World::Current(); creating it resets every
// registered static state. Step(dt) runs one frame in the order documented in engine/README.md.
class World final {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    void Step(float deltaSeconds);

    Clock& GetClock() { return _clock; }
    const Clock& GetClock() const { return _clock; }
    SceneManager& Scenes() { return *_scenes; }
    RoutineScheduler& Scheduler() { return *_scheduler; }

    // The system of type T, created on first use with T(World&).
    template <class T>
    T& System();
    template <class T>
    T* FindSystem() const;

    // Application messages, sent at once to every awake behaviour of an active object.
    void SetApplicationPause(bool paused);
    void SetApplicationFocus(bool focused);
    void Quit();

    // Every component of type T on an active object in the loaded scenes, in scene and hierarchy
    // order; FindObjectOfType gives the first.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // Root objects created without a parent go to this scene (the scene being built, else the
    // active scene).
    Scene* CreationScene() const;

private:
    friend class Behaviour;
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    friend void Destroy(Object*);
    friend void DestroyImmediate(Object*);

    void AddEnabled(Behaviour* behaviour);
    void RemoveEnabled(Behaviour* behaviour);
    void QueueDestroy(Object* object);
    void DestroyNow(Object* object);
    void ProcessDestroys();
    void RunStarts();
    void RunFixedSteps();
    void RunSystems(void (WorldSystem::*hook)());
    template <class F>
    void ForEachUpdating(F&& call);
    template <class F>
    void ForEachAwake(F&& call);
    void CompactUpdating();
    std::vector<Component*> CollectComponents(bool includeInactive) const;

    static size_t NextSystemSlot();
    template <class T>
    static size_t SystemSlot() {
        static const size_t slot = NextSystemSlot();
        return slot;
    }

    Clock _clock;
    double _fixedAccumulator = 0.0;
    std::unique_ptr<RoutineScheduler> _scheduler;
    std::unique_ptr<SceneManager> _scenes;
    std::vector<std::unique_ptr<WorldSystem>> _systemSlots;  // by SystemSlot<T>()
    std::vector<WorldSystem*> _systemOrder;                  // creation order, for the frame hooks
    std::vector<Behaviour*> _updating;                       // enabled and started; null = removed
    std::vector<Behaviour*> _pendingStart;                   // enabled, Start not yet run
    bool _updatingHasGaps = false;
    std::vector<Ref<Object>> _destroyQueue;
    Scene* _buildingScene = nullptr;
};

template <class T>
T& World::System() {
    size_t slot = SystemSlot<T>();
    if (slot >= _systemSlots.size()) _systemSlots.resize(slot + 1);
    if (!_systemSlots[slot]) {
        auto system = std::make_unique<T>(*this);
        _systemOrder.push_back(system.get());
        _systemSlots[slot] = std::move(system);
    }
    return static_cast<T&>(*_systemSlots[slot]);
}

template <class T>
T* World::FindSystem() const {
    size_t slot = SystemSlot<T>();
    return slot < _systemSlots.size() ? static_cast<T*>(_systemSlots[slot].get()) : nullptr;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (Component* component : CollectComponents(includeInactive))
        if (auto* typed = ComponentCast<T>(component)) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> result;
    for (Component* component : CollectComponents(includeInactive))
        if (auto* typed = ComponentCast<T>(component)) result.push_back(typed);
    return result;
}

}  // namespace engine
