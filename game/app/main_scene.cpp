/*
 * Builds the persistent scene in code: the UI root, an object for each manager, the preview stage
 * and finally the main manager with its tables. The assets come from Resources, so they must be
 * registered before this runs, as RegisterGameContent does. Nothing is started here; the launch
 * begins later, in MainManager::Start, and finds the other managers through their singleton
 * accessors.
 */
#include "game/app/main_scene.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_so.h"
#include "framework/audio/vibration_manager.h"
#include "framework/core/internet_checker.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/app/game_assets.h"
#include "game/app/game_sound.h"
#include "game/app/main_manager.h"
#include "game/level/level_config.h"
#include "game/level/level_config_table.h"
#include "game/preview/preview_templates.h"
#include "game/profile/catalogue_tables.h"
#include "game/profile/player_tank_color_config.h"
#include "game/profile/player_tank_config.h"
#include "game/profile/player_tank_decal_config.h"
#include "game/profile/user_data.h"
#include "game/publisher_bridge/game_ads.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"

namespace Corvane {
namespace {

constexpr int kUiLayer = 5;

// Puts the manager on an object of its own and returns the component, so the caller can fill in
// its settings.
template <class T>
T* CreateManager(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

}  // namespace

void BuildMainScene() {
    // Built by hand instead of through CreateManager, because it needs a RectTransform and several
    // components on one object.
    engine::GameObject* uiRoot = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
    uiRoot->SetLayer(kUiLayer);
    uiRoot->AddComponent<engine::Canvas>();
    uiRoot->AddComponent<engine::GraphicRaycaster>();
    uiRoot->AddComponent<Mosskit::UIManager>();

    CreateManager<Mosskit::SaveManager>("SaveManager");
    // The profile, sound and vibration managers are only created here. MainManager::LoadSave
    // registers them with the save manager once the login is through.
    CreateManager<UserData>("UserData");
    CreateManager<Mosskit::InternetChecker>("InternetChecker");
    CreateManager<Mosskit::SoundManager>("SoundManager");
    CreateManager<Mosskit::VibrationManager>("VibrationManager");
    auto* gameSound = CreateManager<GameSound>("GameSound");
    // An asset that cannot be loaded leaves the pointer empty, which GameSound tests before it
    // plays.
    gameSound->_bgmSoundSO = engine::Resources::Load<Mosskit::SoundSO>(kMusicSoundPath);
    gameSound->_buttonSoundSO = engine::Resources::Load<Mosskit::SoundSO>(kClickSoundPath);
    CreateManager<OrvexSDKAdapter>("OrvexSDKAdapter");
    CreateManager<GameAds>("GameAds");
    BuildPreviewStage();

    auto* main = CreateManager<MainManager>("MainManager");
    // The tables are assigned after AddComponent, so code that runs while the component is being
    // added must not rely on them. The launch reads them from Start onwards.
    main->_levelConfig = engine::Resources::Load<LevelConfig>(kLevelConfigPath);
    main->_playerTankConfig = engine::Resources::Load<PlayerTankConfig>(kPlayerTankConfigPath);
    main->_playerTankColorConfig = engine::Resources::Load<PlayerTankColorConfig>(kPlayerTankColorConfigPath);
    main->_playerTankDecalConfig = engine::Resources::Load<PlayerTankDecalConfig>(kPlayerTankDecalConfigPath);
}

}  // namespace Corvane
