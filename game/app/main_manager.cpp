#include "game/app/main_manager.h"

#include "engine/core/static_state.h"

namespace Corvane {

std::string MainManager::CacheSceneName;

namespace {
const engine::StaticReset kCacheSceneNameReset([] { MainManager::CacheSceneName.clear(); });
}

}  // namespace Corvane
