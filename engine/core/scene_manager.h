#pragma once

#include "engine/core/async_operation.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;
class GameObject;
class World;

enum class LoadSceneMode : int32_t { Single, Additive };

// Registered scenes and the loaded ones. Loads and unloads are asynchronous: they complete at the
// end of the frame in which they were requested, after that frame's deferred destroys. A single
// load first unloads every loaded scene except the one of objects kept across loads.
class SceneManager final {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    static constexpr const char* kKeptSceneName = "DontDestroyOnLoad";

    explicit SceneManager(World& world);
    ~SceneManager();

    // Build indices follow registration order, from 0.
    int RegisterScene(std::string name, SceneBuilder builder);
    int SceneCountInBuildSettings() const { return static_cast<int>(_registered.size()); }

    // Null (and an error line) when no scene of that name or index is registered.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null when the scene is not loaded.
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene* scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);

    Scene* GetActiveScene() const { return _active.Get(); }
    bool SetActiveScene(Scene* scene);
    // Loaded scenes only (the kept-objects scene is not counted, as the engine did).
    int SceneCount() const;
    Scene* GetSceneAt(int index) const;
    Scene* GetSceneByName(std::string_view name) const;
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* KeptScene() const { return _kept.get(); }
    // Every scene whose objects are live, the kept-objects scene last.
    std::vector<Scene*> AllScenes() const;

    // An empty loaded scene created at once (tools and tests).
    Scene* CreateScene(std::string name);

    Event<Scene*, LoadSceneMode> SceneLoaded;  // end of frame, after the scene's objects woke
    Event<Scene*> SceneUnloaded;               // end of frame, after its objects were destroyed

private:
    friend class World;
    struct Registered {
        std::string name;
        SceneBuilder builder;
    };
    struct Pending {
        bool load = true;
        int buildIndex = -1;
        LoadSceneMode mode = LoadSceneMode::Single;
        Ref<Scene> scene;
        std::shared_ptr<AsyncOperation> operation;
    };

    void ProcessPending();  // end of frame
    void DestroyAll();      // world teardown
    void Unload(Scene* scene);
    Scene* Build(int buildIndex);
    Scene* CreateLoaded(std::string name, int buildIndex);

    World& _world;
    std::vector<Registered> _registered;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::unique_ptr<Scene> _kept;
    Ref<Scene> _active;
    std::vector<Pending> _pending;
};

}  // namespace engine
