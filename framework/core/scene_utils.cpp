#include "framework/core/scene_utils.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

namespace Mosskit {
namespace {

engine::LoadSceneMode ModeOf(bool isAdditive) {
    return isAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single;
}

engine::SceneManager& Scenes() { return engine::World::Current().Scenes(); }

}  // namespace

// Scene pointers are looked up again after each wait: the load may have replaced the scenes.

engine::Routine SceneUtils::CRLoadSceneAsync(int sceneBuildIndex, bool isAdditive, bool setActive,
                                             std::function<void()> onLoadSceneCompleted) {
    auto operation = Scenes().LoadSceneAsync(sceneBuildIndex, ModeOf(isAdditive));
    if (!operation) co_return;
    co_await operation->Done();
    if (setActive) Scenes().SetActiveScene(Scenes().GetSceneByBuildIndex(sceneBuildIndex));
    if (onLoadSceneCompleted) onLoadSceneCompleted();
}

engine::Routine SceneUtils::CRLoadSceneAsync(std::string sceneName, bool isAdditive, bool setActive,
                                             std::function<void()> onLoadSceneCompleted) {
    if (sceneName.empty()) {
        engine::Log::Error("Invalid sceneName: " + sceneName);
        co_return;
    }
    auto operation = Scenes().LoadSceneAsync(sceneName, ModeOf(isAdditive));
    if (!operation) co_return;
    co_await operation->Done();
    if (setActive) Scenes().SetActiveScene(Scenes().GetSceneByName(sceneName));
    if (onLoadSceneCompleted) onLoadSceneCompleted();
}

engine::Routine SceneUtils::CRUnloadSceneAsync(int sceneBuildIndex, std::function<void()> onUnloadSceneCompleted) {
    if (engine::Scene* scene = Scenes().GetSceneByBuildIndex(sceneBuildIndex)) {
        if (auto operation = Scenes().UnloadSceneAsync(scene)) co_await operation->Done();
    }
    if (onUnloadSceneCompleted) onUnloadSceneCompleted();
}

engine::Routine SceneUtils::CRUnloadSceneAsync(std::string sceneName, std::function<void()> onUnloadSceneCompleted) {
    if (sceneName.empty()) {
        engine::Log::Error("Invalid sceneName: " + sceneName);
        co_return;
    }
    if (engine::Scene* scene = Scenes().GetSceneByName(sceneName)) {
        if (auto operation = Scenes().UnloadSceneAsync(scene)) co_await operation->Done();
    }
    if (onUnloadSceneCompleted) onUnloadSceneCompleted();
}

}  // namespace Mosskit
