#include "engine/core/scene_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/safe_call.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

SceneManager::SceneManager(World& world) : _world(world) {
    _kept = std::make_unique<Scene>(kKeptSceneName, -1);
    _kept->_loaded = true;
    // The engine always has a scene to put new objects in, even before the first load.
    _active = CreateLoaded("Untitled", -1);
}

SceneManager::~SceneManager() = default;

int SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    _registered.push_back(Registered{std::move(name), std::move(builder)});
    return static_cast<int>(_registered.size()) - 1;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    for (size_t i = 0; i < _registered.size(); ++i)
        if (_registered[i].name == name) return LoadSceneAsync(static_cast<int>(i), mode);
    Log::Error(
        fmt::format("Scene '{0}' couldn't be loaded because it has not been added to the build settings.", name));
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= SceneCountInBuildSettings()) {
        Log::Error(fmt::format("Scene with build index {0} couldn't be loaded because it is not in the build settings.",
                               buildIndex));
        return nullptr;
    }
    Pending pending;
    pending.load = true;
    pending.buildIndex = buildIndex;
    pending.mode = mode;
    pending.operation = std::make_shared<AsyncOperation>();
    _pending.push_back(pending);
    return pending.operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!IsAlive(scene) || !scene->_loaded || scene == _kept.get()) return nullptr;
    Pending pending;
    pending.load = false;
    pending.scene = scene;
    pending.operation = std::make_shared<AsyncOperation>();
    _pending.push_back(pending);
    return pending.operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return UnloadSceneAsync(GetSceneByBuildIndex(buildIndex));
}

bool SceneManager::SetActiveScene(Scene* scene) {
    if (!IsAlive(scene) || !scene->_loaded || scene == _kept.get()) return false;
    _active = scene;
    return true;
}

int SceneManager::SceneCount() const { return static_cast<int>(_loaded.size()); }

Scene* SceneManager::GetSceneAt(int index) const {
    if (index < 0 || index >= SceneCount()) return nullptr;
    return _loaded[static_cast<size_t>(index)].get();
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _loaded)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    if (buildIndex < 0) return nullptr;
    for (const auto& scene : _loaded)
        if (scene->BuildIndex() == buildIndex) return scene.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::AllScenes() const {
    std::vector<Scene*> scenes;
    scenes.reserve(_loaded.size() + 1);
    for (const auto& scene : _loaded) scenes.push_back(scene.get());
    scenes.push_back(_kept.get());
    return scenes;
}

Scene* SceneManager::CreateScene(std::string name) { return CreateLoaded(std::move(name), -1); }

Scene* SceneManager::CreateLoaded(std::string name, int buildIndex) {
    _loaded.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    Scene* scene = _loaded.back().get();
    scene->_loaded = true;
    return scene;
}

Scene* SceneManager::Build(int buildIndex) {
    // Copies: a builder may register further scenes, which moves the registrations.
    const std::string name = _registered[static_cast<size_t>(buildIndex)].name;
    const SceneBuilder builder = _registered[static_cast<size_t>(buildIndex)].builder;
    _loaded.push_back(std::make_unique<Scene>(name, buildIndex));
    Scene* scene = _loaded.back().get();
    // Objects are built asleep and woken together, so every Awake of the scene runs before any
    // Start, and a builder sees its own objects complete.
    Scene* previous = _world._buildingScene;
    _world._buildingScene = scene;
    SafeCall(nullptr, [&] { builder(*scene); });
    _world._buildingScene = previous;
    scene->_loaded = true;
    // A snapshot: a root's Awake may move it to the kept scene (a persistent singleton) or add roots.
    std::vector<Ref<GameObject>> roots;
    for (const auto& root : scene->_roots) roots.emplace_back(root.get());
    for (auto& root : roots)
        if (GameObject* object = root.Get()) object->RefreshActivation();
    return scene;
}

void SceneManager::Unload(Scene* scene) {
    // Last root first, so that sibling indices of the remaining roots stay valid meanwhile.
    while (!scene->_roots.empty()) _world.DestroyNow(scene->_roots.back().get());
    scene->_loaded = false;
    // Off the scene before its handlers run, so that objects they create land in a live scene.
    if (_active == scene) {
        _active = nullptr;
        for (const auto& other : _loaded)
            if (other.get() != scene && other->_loaded) {
                _active = other.get();
                break;
            }
    }
    SafeCall(nullptr, [&] { SceneUnloaded.Invoke(scene); });
    // Roots a handler parented into the dying scene anyway are destroyed with it, woken or not.
    while (!scene->_roots.empty()) _world.DestroyNow(scene->_roots.back().get());
    auto it = std::find_if(_loaded.begin(), _loaded.end(), [scene](const auto& s) { return s.get() == scene; });
    if (it != _loaded.end()) _loaded.erase(it);
}

void SceneManager::ProcessPending() {
    // A completion callback may request further loads; those complete at the next frame's end.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& request : pending) {
        if (request.load) {
            if (request.mode == LoadSceneMode::Single) {
                std::vector<Ref<Scene>> old;
                for (const auto& scene : _loaded) old.emplace_back(scene.get());
                for (auto& scene : old)
                    if (scene) Unload(scene.Get());
            }
            Scene* scene = Build(request.buildIndex);
            if (request.mode == LoadSceneMode::Single || !_active) _active = scene;
            SafeCall(nullptr, [&] { SceneLoaded.Invoke(scene, request.mode); });
        } else if (Scene* scene = request.scene.Get(); scene != nullptr && scene->_loaded) {
            Unload(scene);
        }
        request.operation->Complete();
    }
}

void SceneManager::DestroyAll() {
    _pending.clear();
    while (!_loaded.empty()) {
        Scene* scene = _loaded.back().get();
        while (!scene->_roots.empty()) _world.DestroyNow(scene->_roots.back().get());
        _loaded.pop_back();
    }
    while (!_kept->_roots.empty()) _world.DestroyNow(_kept->_roots.back().get());
}

}  // namespace engine
