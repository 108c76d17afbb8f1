/*
 * Builds the SDK's plugin object and arranges for one copy to appear when the first scene has
 * loaded. RegisterTemplate stores a recipe that adds the three components, and InstallLoadTimeHook
 * subscribes a one-shot handler that calls InitializeOnLoad, which instantiates that recipe. The
 * template must therefore be registered before that scene load ends.
 */
#include "publisher_sdk/config/orvex_plugin.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/sdk/debug_console.h"
#include "publisher_sdk/ads/orvex_support_ads.h"
#include "publisher_sdk/backend/orvex_http_support.h"
#include "publisher_sdk/config/advertise_id_manager.h"
#include "publisher_sdk/config/orvex_config.h"

#include <memory>

namespace Orvex::SDK {

void OrvexPlugin::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplatePath, [](engine::GameObject& root, const nlohmann::json&) {
        root.AddComponent<OrvexHttpSupport>();
        root.AddComponent<AdvertiseIdManager>();
        root.AddComponent<Ads::OrvexSupportAds>();
    });
    engine::DebugConsole::RegisterTemplate();
}

namespace {

void OpenDebugConsole() {
    const engine::Template* console = engine::Resources::LoadTemplate(engine::DebugConsole::kTemplatePath);
    if (console == nullptr) {
        engine::Log::Error("OrvexPlugin: the debug console's template is not in the resources");
        return;
    }
    engine::Instantiate(*console);
}

}  // namespace

engine::GameObject* OrvexPlugin::InitializeOnLoad() {
    const engine::Template* plugin = engine::Resources::LoadTemplate(kTemplatePath);
    if (plugin == nullptr) {
        engine::Log::Error("OrvexPlugin: the template \"OrvexPlugin\" is not in the resources");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*plugin);
    if (copy != nullptr) engine::DontDestroyOnLoad(copy);
    const std::shared_ptr<OrvexConfig> config = OrvexConfig::Instance();
    // The settings are optional here: without a config asset the console stays closed and the copy
    // is still returned.
    if (config && config->isDebugMode) OpenDebugConsole();
    return copy;
}

void OrvexPlugin::InstallLoadTimeHook() {
    // The handler needs its own token to unsubscribe, but the token exists only once Add has
    // returned. The handler therefore captures a shared holder that is filled in afterwards and
    // outlives this function.
    auto token = std::make_shared<engine::EventToken>();
    *token = engine::World::Current().Scenes().SceneLoaded.Add([token](engine::Scene*, engine::LoadSceneMode) {
        engine::World::Current().Scenes().SceneLoaded.Remove(*token);
        InitializeOnLoad();
    });
}

}  // namespace Orvex::SDK
