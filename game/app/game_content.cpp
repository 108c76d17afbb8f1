#include "game/app/game_content.h"

#include "engine/content/resources.h"
#include "engine/content/scene_file.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "game/app/main_scene.h"
#include "game/combat/combat_templates.h"
#include "game/combat/prop_templates.h"
#include "game/enemy/enemy_robot_templates.h"
#include "game/enemy/enemy_soldier_templates.h"
#include "game/enemy/enemy_templates.h"
#include "game/level/game_layers.h"
#include "game/level/level_templates.h"
#include "game/player/camera_rig.h"
#include "game/player/player_tank_templates.h"
#include "game/preview/preview_templates.h"
#include "game/profile/catalogue_tables.h"
#include "game/profile/player_tank_config.h"
#include "game/screens/shop_templates.h"
#include "game/skill/skill_templates.h"

#include <filesystem>
#include <memory>
#include <utility>

namespace Corvane {

bool RegisterGameContent(engine::SceneManager& scenes, const std::string& contentFolder) {
    RegisterGameLayers();
    const bool tables = LoadCatalogueTables(contentFolder);

    RegisterCameraRigTemplate();
    RegisterLevelTemplates();
    RegisterSkillTemplates();
    RegisterCombatTemplates();
    RegisterPropTemplates();
    RegisterEnemyTemplates();
    RegisterEnemySoldierTemplates();
    RegisterEnemyRobotTemplates();
    RegisterShopTemplates();
    if (auto tanks = engine::Resources::Load<PlayerTankConfig>(kPlayerTankConfigPath)) {
        RegisterPlayerTankTemplates(*tanks);
        RegisterPreviewTankTemplates(*tanks);
    }

    scenes.RegisterScene(kMainSceneName, [](engine::Scene&) { BuildMainScene(); });
    const int levels = engine::SceneFile::RegisterFolder(scenes, std::filesystem::path(contentFolder) / "scenes");
    return tables && levels > 0;
}

void LoadMainWithLevel(engine::SceneManager& scenes, std::string levelSceneName) {
    // One-shot: the handler removes itself once the level is in.
    auto token = std::make_shared<engine::EventToken>();
    *token = scenes.SceneLoaded.Add(
        [&scenes, token, level = std::move(levelSceneName)](engine::Scene* scene, engine::LoadSceneMode) {
            if (scene->Name() == kMainSceneName) {
                scenes.LoadSceneAsync(level, engine::LoadSceneMode::Additive);
            } else if (scene->Name() == level) {
                scenes.SetActiveScene(scene);
                scenes.SceneLoaded.Remove(*token);
            }
        });
    scenes.LoadSceneAsync(kMainSceneName);
}

}  // namespace Corvane
