#include "game/app/main_scene.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/vibration_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/app/game_sound.h"
#include "game/app/main_manager.h"
#include "game/bridge/orvex_sdk_adapter.h"
#include "game/preview/preview_templates.h"
#include "game/profile/catalogue_tables.h"
#include "game/profile/player_tank_color_config.h"
#include "game/profile/player_tank_config.h"
#include "game/profile/player_tank_decal_config.h"
#include "game/profile/user_data.h"

namespace Corvane {
namespace {

constexpr int kUiLayer = 5;

template <class T>
T* CreateManager(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<T>();
}

}  // namespace

void BuildMainScene() {
    engine::GameObject* uiRoot = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
    uiRoot->SetLayer(kUiLayer);
    uiRoot->AddComponent<engine::Canvas>();
    uiRoot->AddComponent<engine::GraphicRaycaster>();
    uiRoot->AddComponent<Mosskit::UIManager>();

    CreateManager<UserData>("UserData");
    CreateManager<Mosskit::SoundManager>("SoundManager");
    CreateManager<Mosskit::VibrationManager>("VibrationManager");
    CreateManager<GameSound>("GameSound");
    CreateManager<OrvexSDKAdapter>("OrvexSDKAdapter");
    BuildPreviewStage();

    auto* main = CreateManager<MainManager>("MainManager");
    main->_playerTankConfig = engine::Resources::Load<PlayerTankConfig>(kPlayerTankConfigPath);
    main->_playerTankColorConfig = engine::Resources::Load<PlayerTankColorConfig>(kPlayerTankColorConfigPath);
    main->_playerTankDecalConfig = engine::Resources::Load<PlayerTankDecalConfig>(kPlayerTankDecalConfigPath);
}

}  // namespace Corvane
