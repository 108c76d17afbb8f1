#include "game/app/main_manager.h"

#include "engine/core/static_state.h"

namespace Corvane {

std::string MainManager::CacheSceneName;

namespace {
const bool kCacheSceneNameResets = (engine::StaticState::Register([] { MainManager::CacheSceneName.clear(); }), true);
}

}  // namespace Corvane
