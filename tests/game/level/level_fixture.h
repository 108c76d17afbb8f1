#pragma once

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/rect_transform_extension.h"
#include "framework/ui/base_ui_view.h"
#include "framework/ui/ui_manager.h"
#include "game/app/main_manager.h"
#include "game/level/game_layers.h"
#include "game/level/game_manager.h"
#include "game/profile/player_tank_config.h"
#include "game/profile/user_data.h"
#include "tests/support/world_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace level_testing {

// The persistent part of a level's world, as the app's "Main" scene holds it: the profile, the
// app-root manager with a two-model tank table, and the view manager with plain views for every
// screen a level opens. The level's GameManager is made by each test (MakeLevel), after the
// profile is set up as the test needs.
class LevelFixture : public testing_support::WorldFixture {
protected:
    static constexpr int kUiLayer = 5;

    LevelFixture() {
        Corvane::RegisterGameLayers();
        profile = Spawn<Corvane::UserData>("UserData");
        profile->SetTutorialState(Corvane::ETutorialState::Complete);

        auto table = std::make_shared<Corvane::PlayerTankConfig>();
        table->OnSyncedRuntime({Row(100, 10.0f, "Tank01"), Row(150, 15.0f, "Tank02")});
        main = Spawn<Corvane::MainManager>("MainManager");
        main->_launchOnStart = false;  // the level is made by hand
        main->_playerTankConfig = table;

        engine::GameObject* root = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
        root->SetLayer(kUiLayer);
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
        ui = root->AddComponent<Mosskit::UIManager>();
        for (const char* id : {"MainMenu", "WinMenu", "LoseMenu", "TutorialPopup", "ShopPopup"})
            RegisterView(id, std::string(id).ends_with("Popup") ? Mosskit::EUILayer::Popup : Mosskit::EUILayer::Menu);
    }

    static Corvane::PlayerTankData Row(int32_t hp, float attack, std::string resourcePath) {
        Corvane::PlayerTankData row;
        row.hp = hp;
        row.attack = attack;
        row.resourcePath = std::move(resourcePath);
        return row;
    }

    Corvane::GameManager* MakeLevel() { return Spawn<Corvane::GameManager>("GameManager"); }

    bool IsShown(const std::string& identifier) const {
        Mosskit::BaseUIView* view = nullptr;
        return ui->IsSpecificViewShown(identifier, view);
    }

    Corvane::UserData* profile = nullptr;
    Corvane::MainManager* main = nullptr;
    Mosskit::UIManager* ui = nullptr;

private:
    static void RegisterView(const std::string& identifier, Mosskit::EUILayer layer) {
        engine::Resources::RegisterTemplate<engine::RectTransform>("UI/" + identifier, [layer](engine::GameObject& view,
                                                                                               const nlohmann::json&) {
            Mosskit::RectTransformExtension::StretchFullParent(*static_cast<engine::RectTransform*>(view.transform()));
            view.AddComponent<Mosskit::BaseUIView>()->_uiLayer = layer;
        });
    }
};

}  // namespace level_testing
