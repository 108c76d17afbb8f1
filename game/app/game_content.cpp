/*
 * Fills the engine's registries for the current world and offers a shortcut that starts a single
 * level. RegisterGameContent runs its steps in a fixed order, keeps going when a table fails, and
 * combines the failures into its result only at the end. The main scene is registered as a builder
 * function, while the level scenes come from files. LoadMainWithLevel relies on both kinds of
 * scene being registered already and chains its two loads through the SceneLoaded event.
 */
#include "game/app/game_content.h"

#include "engine/content/resources.h"
#include "engine/content/scene_file.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "game/app/game_assets.h"
#include "game/app/main_manager.h"
#include "game/app/main_scene.h"
#include "game/app/startup_view_templates.h"
#include "game/combat/combat_templates.h"
#include "game/combat/prop_templates.h"
#include "game/enemies/enemy_robot_templates.h"
#include "game/enemies/enemy_soldier_templates.h"
#include "game/enemies/enemy_templates.h"
#include "game/level/game_layers.h"
#include "game/level/level_config_table.h"
#include "game/level/level_templates.h"
#include "game/player/camera_rig.h"
#include "game/player/player_tank_templates.h"
#include "game/player/skill_templates.h"
#include "game/preview/preview_templates.h"
#include "game/profile/catalogue_tables.h"
#include "game/profile/player_tank_config.h"
#include "game/screens/main_menu_template.h"
#include "game/screens/popup_templates.h"
#include "game/screens/shop_templates.h"
#include "game/screens/win_lose_menu_templates.h"
#include "publisher_sdk/config/orvex_config.h"
#include "publisher_sdk/config/orvex_plugin.h"

#include <filesystem>
#include <memory>
#include <utility>

namespace Corvane {

bool RegisterGameContent(engine::SceneManager& scenes, const std::string& contentFolder) {
    RegisterGameLayers();
    // The result is kept instead of returned at once, so a failed table does not stop the
    // templates and scenes from being registered.
    const bool catalogue = LoadCatalogueTables(contentFolder);
    const bool levelTable = LoadLevelConfigTable(contentFolder);
    RegisterGameAssets();
    RegisterStartupViewTemplates();
    RegisterPopupTemplates();
    RegisterMainMenuTemplates();
    RegisterWinLoseMenuTemplates();

    RegisterCameraRigTemplate();
    RegisterLevelTemplates();
    RegisterSkillTemplates();
    RegisterCombatTemplates();
    RegisterPropTemplates();
    RegisterEnemyTemplates();
    RegisterEnemyRobotTemplates();
    RegisterEnemySoldierTemplates();
    RegisterShopTemplates();
    // The tank and preview templates are built from the table's rows, so this must come after the
    // catalogue tables are loaded. An empty result skips both sets.
    if (auto tanks = engine::Resources::Load<PlayerTankConfig>(kPlayerTankConfigPath)) {
        RegisterPlayerTankTemplates(*tanks);
        RegisterPreviewTankTemplates(*tanks);
    }

    scenes.RegisterScene(kMainSceneName, [](engine::Scene&) { BuildMainScene(); });
    const int levels = engine::SceneFile::RegisterFolder(scenes, std::filesystem::path(contentFolder) / "scenes");
    // A scene folder that yields no level counts as a failure: two good tables and 0 scenes still
    // return false.
    return catalogue && levelTable && levels > 0;
}

bool RegisterPublisherSdk(const std::string& contentFolder) {
    const bool settings =
        Orvex::SDK::OrvexConfig::RegisterFromFile(std::filesystem::path(contentFolder) / "config" / "OrvexConfig.json");
    Orvex::SDK::OrvexPlugin::RegisterTemplate();
    Orvex::SDK::OrvexPlugin::InstallLoadTimeHook();
    return settings;
}

void LoadMainWithLevel(engine::SceneManager& scenes, std::string levelSceneName) {
    // One-shot: the handler removes itself once the level is in.
    auto token = std::make_shared<engine::EventToken>();
    *token = scenes.SceneLoaded.Add(
        [&scenes, token, level = std::move(levelSceneName)](engine::Scene* scene, engine::LoadSceneMode) {
            // MainManager::Start reads the launch flag, so this branch has to run before Start
            // does.
            if (scene->Name() == kMainSceneName) {
                // The level is placed here, so the app's own launch stays out of the way.
                if (MainManager* main = MainManager::I()) main->_launchOnStart = false;
                // Additive keeps the main scene and its managers loaded beneath the level.
                scenes.LoadSceneAsync(level, engine::LoadSceneMode::Additive);
            } else if (scene->Name() == level) {
                scenes.SetActiveScene(scene);
                scenes.SceneLoaded.Remove(*token);
            }
        });
    // Requested last, so the handler is already listening when the main scene arrives.
    scenes.LoadSceneAsync(kMainSceneName);
}

}  // namespace Corvane
