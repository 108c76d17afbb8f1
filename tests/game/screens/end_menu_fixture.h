#pragma once

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/sdk/simulated_mediation_network.h"
#include "game/app/main_manager.h"
#include "game/app/startup_view_templates.h"
#include "game/level/level_config.h"
#include "game/publisher_bridge/game_ads.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"
#include "game/screens/win_lose_menu_templates.h"
#include "publisher_sdk/facade/orvex_support.h"
#include "tests/game/screens/popup_fixture.h"
#include "tests/publisher_sdk/ads/ads_fixture.h"
#include "tests/publisher_sdk/support/virtual_clock_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace end_menu_testing {

// The win and lose menus over "Main"'s managers: the view manager with the real menus, popups and
// fader, the profile, the click sound, the bridge logged in to the local backend with both simulated
// ad networks (a reward confirmed at the first poll), and the app-root manager with a one-level
// table whose scene "Level1" is loaded and active, so a level load replaces it behind the fader.
class EndMenuFixture : public popup_testing::WithPopups<sdk_testing::WithVirtualClock<sdk_testing::AdsFixture>> {
protected:
    EndMenuFixture() {
        Corvane::RegisterStartupViewTemplates();
        Corvane::RegisterWinLoseMenuTemplates();
        server.SetConfirmAtPoll(1);
        Spawn<Corvane::OrvexSDKAdapter>("OrvexSDKAdapter");
        Spawn<Corvane::GameAds>("GameAds");

        auto table = std::make_shared<Corvane::LevelConfig>();
        table->_loopLevelSceneNames = {"Level1"};
        table->_loopLevel2SceneNames = {"Level1"};
        table->_specialLevelSceneName = "Level1";
        table->_specialLevel2SceneName = "Level1";
        table->OnSyncedRuntime({Corvane::LevelData{"Level1"}});
        main = Spawn<Corvane::MainManager>("MainManager");
        main->_launchOnStart = false;
        main->_levelConfig = table;

        engine::SceneManager& scenes = world().Scenes();
        scenes.RegisterScene("Level1", [](engine::Scene&) {});
        scenes.SceneLoaded.Add([this](engine::Scene* scene, engine::LoadSceneMode) {
            if (scene->Name() == "Level1") ++levelLoads;
        });
        scenes.LoadSceneAsync("Level1", engine::LoadSceneMode::Additive);
        Step();
        scenes.SetActiveScene(scenes.GetSceneByName("Level1"));
        levelLoads = 0;
    }

    // Logs in and lets the ad manager load an interstitial and a video.
    void StartWithAds() {
        StartAds();
        ASSERT_TRUE(StepVirtualUntil(
            [this] { return mediation.IsInterstitialReady() && Orvex::SDK::OrvexSupport::IsRewardedVideoAvailable(); },
            12.0));
    }
    // The next interstitial reports its show only a second after it opened, so its caller waits.
    void QueueASlowInterstitial() {
        using engine::MediationEvent;
        mediation.QueueInterstitialShow({{{MediationEvent::InterstitialOpened, 0.0},
                                          {MediationEvent::InterstitialShowSucceeded, 1.0},
                                          {MediationEvent::InterstitialClosed, 1.0}}});
    }
    // The text of the label at `path`; empty when there is none.
    std::string Text(const std::string& path) {
        engine::GameObject* object = Driver().Find(path);
        auto* label = object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
        return label != nullptr ? label->text : std::string();
    }
    // Steps until the fader has covered the screen, replaced the level and gone again.
    void WaitForTheNextLevel() {
        EXPECT_TRUE(StepVirtualUntil([this] { return levelLoads > 0 && !IsShown("FaderMenu"); }, 20.0));
    }

    Corvane::MainManager* main = nullptr;
    int levelLoads = 0;  // loads of "Level1" since the fixture's own
};

}  // namespace end_menu_testing
