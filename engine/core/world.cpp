#include "engine/core/world.h"

#include "engine/async/routine_scheduler.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/safe_call.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/static_state.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {
World* g_current = nullptr;
// Fixed steps end within this margin, so 0.02 s frames run exactly one fixed step each despite
// the rounding of the accumulated deltas.
constexpr double kFixedMargin = 1e-7;
}  // namespace

World::World() {
    if (g_current != nullptr) throw std::logic_error("only one World may exist at a time");
    g_current = this;
    StaticState::ResetAll();
    _scheduler = std::make_unique<RoutineScheduler>(*this);
    _scenes = std::make_unique<SceneManager>(*this);
}

World::~World() {
    // Objects first (their OnDestroy may still use systems), then routines, then systems in reverse
    // order of creation.
    _scenes->DestroyAll();
    _destroyQueue.clear();
    _scheduler->Clear();
    while (!_systemOrder.empty()) {
        WorldSystem* system = _systemOrder.back();
        _systemOrder.pop_back();
        for (auto& slot : _systemSlots)
            if (slot.get() == system) slot.reset();
    }
    _scenes.reset();
    _scheduler.reset();
    g_current = nullptr;
}

World& World::Current() {
    if (g_current == nullptr) throw std::logic_error("no World exists");
    return *g_current;
}

bool World::HasCurrent() { return g_current != nullptr; }

size_t World::NextSystemSlot() {
    static size_t next = 0;
    return next++;
}

Scene* World::CreationScene() const {
    if (_buildingScene != nullptr) return _buildingScene;
    Scene* active = _scenes->GetActiveScene();
    if (active != nullptr && active->IsLoaded()) return active;
    for (int i = 0; i < _scenes->SceneCount(); ++i)
        if (_scenes->GetSceneAt(i)->IsLoaded()) return _scenes->GetSceneAt(i);
    return _scenes->KeptScene();
}

void World::Step(float deltaSeconds) {
    // 1. Clocks, then pumps and input.
    // A delta that is not a finite number would poison every clock for good: it counts as 0.
    if (!std::isfinite(deltaSeconds)) deltaSeconds = 0.0f;
    float frameDelta = std::clamp(deltaSeconds, 0.0f, _clock.maximumDeltaTime);
    _clock.frameCount += 1;
    _clock.realTime += std::max(0.0f, deltaSeconds);
    _clock.unscaledDeltaTime = frameDelta;
    _clock.unscaledTime += frameDelta;
    _clock.deltaTime = frameDelta * _clock.timeScale;
    _clock.scaledTime += _clock.deltaTime;
    RunSystems(&WorldSystem::OnFrameStart);

    // 2. First frames of behaviours enabled since the last frame.
    RunStarts();

    // 3. Fixed steps, each followed by the physics.
    RunFixedSteps();

    // 4. UI pointer events, then updates.
    RunSystems(&WorldSystem::OnBeforeUpdate);
    ForEachUpdating([](Behaviour* behaviour) { behaviour->Update(); });

    // 5. Routines and task waits.
    _scheduler->ResumeWaiting();

    // 6. Tweens.
    RunSystems(&WorldSystem::OnAfterRoutines);

    // 7. Late updates, end of frame.
    ForEachUpdating([](Behaviour* behaviour) { behaviour->LateUpdate(); });
    RunSystems(&WorldSystem::OnEndOfFrame);
    _scheduler->ResumeEndOfFrame();
    ProcessDestroys();
    _scenes->ProcessPending();
    // Destroys asked for by the scenes just woken (a duplicate singleton, say) or by load handlers
    // take effect before the next frame runs their Start.
    ProcessDestroys();
    CompactUpdating();
}

void World::RunSystems(void (WorldSystem::*hook)()) {
    // Index loop: a hook may create further systems. A throwing system is logged; the frame goes on.
    for (size_t i = 0; i < _systemOrder.size(); ++i) {
        WorldSystem* system = _systemOrder[i];
        SafeCall(nullptr, [&] { (system->*hook)(); });
    }
}

void World::RunStarts() {
    // New entries appended by a Start run in this same pass.
    for (size_t i = 0; i < _pendingStart.size(); ++i) {
        Behaviour* behaviour = _pendingStart[i];
        if (behaviour == nullptr) continue;
        _pendingStart[i] = nullptr;
        behaviour->_pendingSlot = -1;
        behaviour->_started = true;
        behaviour->_slot = static_cast<int>(_updating.size());
        _updating.push_back(behaviour);
        SafeCall(behaviour, [behaviour] { behaviour->Start(); });
    }
    _pendingStart.clear();
}

void World::RunFixedSteps() {
    // At most one capped frame's worth of fixed steps, however large the time scale.
    _fixedAccumulator = std::min(_fixedAccumulator + _clock.deltaTime, static_cast<double>(_clock.maximumDeltaTime));
    while (_fixedAccumulator + kFixedMargin >= _clock.fixedDeltaTime) {
        _fixedAccumulator -= _clock.fixedDeltaTime;
        _clock.fixedTime += _clock.fixedDeltaTime;
        _clock.inFixedStep = true;
        ForEachUpdating([](Behaviour* behaviour) { behaviour->FixedUpdate(); });
        RunSystems(&WorldSystem::OnFixedStep);
        _clock.inFixedStep = false;
    }
}

template <class F>
void World::ForEachUpdating(F&& call) {
    // Behaviours enabled during the pass join from the next pass; removed ones leave a null slot.
    size_t count = _updating.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = _updating[i];
        if (behaviour != nullptr) SafeCall(behaviour, [&] { call(behaviour); });
    }
}

void World::CompactUpdating() {
    if (!_updatingHasGaps) return;
    _updatingHasGaps = false;
    size_t write = 0;
    for (size_t read = 0; read < _updating.size(); ++read) {
        Behaviour* behaviour = _updating[read];
        if (behaviour == nullptr) continue;
        behaviour->_slot = static_cast<int>(write);
        _updating[write++] = behaviour;
    }
    _updating.resize(write);
}

void World::AddEnabled(Behaviour* behaviour) {
    if (!behaviour->_started) {
        if (behaviour->_pendingSlot < 0) {
            behaviour->_pendingSlot = static_cast<int>(_pendingStart.size());
            _pendingStart.push_back(behaviour);
        }
        return;
    }
    if (behaviour->_slot < 0) {
        behaviour->_slot = static_cast<int>(_updating.size());
        _updating.push_back(behaviour);
    }
}

void World::RemoveEnabled(Behaviour* behaviour) {
    if (behaviour->_pendingSlot >= 0) {
        _pendingStart[static_cast<size_t>(behaviour->_pendingSlot)] = nullptr;
        behaviour->_pendingSlot = -1;
    }
    if (behaviour->_slot >= 0) {
        _updating[static_cast<size_t>(behaviour->_slot)] = nullptr;
        behaviour->_slot = -1;
        _updatingHasGaps = true;
    }
}

void World::QueueDestroy(Object* object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        if (gameObject->_destroyQueued) return;
        gameObject->_destroyQueued = true;
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (component->_destroyQueued) return;
        component->_destroyQueued = true;
    } else {
        Log::Error("Destroy: this kind of object cannot be destroyed");
        return;
    }
    _destroyQueue.emplace_back(object);
}

void World::DestroyNow(Object* object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        Ref<GameObject> alive(gameObject);
        if (gameObject->_dying) return;  // already being destroyed further up the call stack
        gameObject->_destroyQueued = true;
        gameObject->_dying = true;
        gameObject->RefreshActivation();  // OnDisable and routine stops for the whole hierarchy
        // OnDestroy for every object of the hierarchy, parents before children. A child that a hook
        // moved out of the hierarchy meanwhile is left alone: it lives on where it went.
        std::vector<Ref<GameObject>> hierarchy{Ref<GameObject>(gameObject)};
        for (size_t i = 0; i < hierarchy.size(); ++i) {
            GameObject* current = hierarchy[i].Get();
            if (current == nullptr || !alive) continue;
            if (current != gameObject && !current->transform()->IsChildOf(gameObject->transform())) continue;
            for (size_t c = 0; c < current->_children.size(); ++c) hierarchy.emplace_back(current->_children[c].get());
            for (size_t c = 0; c < current->_components.size(); ++c) current->_components[c]->RunDestroyHook();
        }
        if (!alive) return;
        auto owned = gameObject->DetachFromOwner();
        owned.reset();
        return;
    }
    if (auto* component = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(component) != nullptr) {
            Log::Error("Destroying the transform component is not allowed.", component);
            return;
        }
        if (component->_dying) return;
        component->_destroyQueued = true;
        component->_dying = true;
        component->Deactivate();
        if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->StopAllRoutines();
        component->RunDestroyHook();
        auto owned = component->gameObject()->RemoveComponent(component);
        owned.reset();
    }
}

void World::ProcessDestroys() {
    // Index loop: OnDestroy hooks may destroy further objects; those go in this same pass.
    for (size_t i = 0; i < _destroyQueue.size(); ++i) {
        Object* object = _destroyQueue[i].Get();
        if (object != nullptr) DestroyNow(object);
    }
    _destroyQueue.clear();
}

std::vector<Component*> World::CollectComponents(bool includeInactive) const {
    std::vector<Component*> result;
    std::vector<GameObject*> stack;
    for (Scene* scene : _scenes->AllScenes()) {
        for (size_t r = 0; r < scene->RootCount(); ++r) {
            stack.push_back(scene->RootAt(r));
            while (!stack.empty()) {
                GameObject* object = stack.back();
                stack.pop_back();
                // Activity as it stands once the current activation pass is through: while a loaded
                // scene wakes root by root, an Awake already finds the objects whose turn is still to
                // come, as it finds everything of an active hierarchy.
                const bool active = object->_activeSelf && !object->_suspended && !object->_dying &&
                                    (object->_parent != nullptr || scene->_loaded);
                if (!includeInactive && !active) continue;
                for (size_t c = 0; c < object->ComponentCount(); ++c) result.push_back(object->ComponentAt(c));
                for (size_t c = object->ChildCount(); c > 0; --c) stack.push_back(object->ChildAt(c - 1));
            }
        }
    }
    return result;
}

template <class F>
void World::ForEachAwake(F&& call) {
    // Refs first: a handler may destroy other objects at once.
    std::vector<Ref<Behaviour>> behaviours;
    for (Component* component : CollectComponents(false)) {
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        if (behaviour != nullptr && behaviour->_awoken) behaviours.emplace_back(behaviour);
    }
    for (auto& ref : behaviours) {
        if (Behaviour* behaviour = ref.Get()) SafeCall(behaviour, [&] { call(behaviour); });
    }
}

void World::SetApplicationPause(bool paused) {
    ForEachAwake([paused](Behaviour* behaviour) { behaviour->OnApplicationPause(paused); });
}

void World::SetApplicationFocus(bool focused) {
    ForEachAwake([focused](Behaviour* behaviour) { behaviour->OnApplicationFocus(focused); });
}

void World::Quit() {
    ForEachAwake([](Behaviour* behaviour) { behaviour->OnApplicationQuit(); });
}

}  // namespace engine
