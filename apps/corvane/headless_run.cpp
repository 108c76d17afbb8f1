#include "apps/corvane/headless_run.h"

#include "apps/corvane/level_autopilot.h"
#include "apps/corvane/player_view_log.h"
#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "framework/ui/ui_manager.h"
#include "game/app/game_content.h"
#include "game/app/main_scene.h"
#include "game/level/game_manager.h"
#include "publisher_sdk/config/orvex_config.h"

#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <thread>

namespace corvane_app {

int RunHeadless(const AppOptions& options) {
    engine::World world;
    if (!ConfigurePlatform(world, options.platform)) return 1;
    auto& scenes = world.Scenes();
    if (!Corvane::RegisterGameContent(scenes, options.contentFolder) ||
        !Corvane::RegisterPublisherSdk(options.contentFolder)) {
        engine::Log::Error("Cannot read the game content from " + options.contentFolder);
        return 1;
    }
    if (!options.backendUrl.empty()) {
        // A copy, so the settings read from the content stay as they were for anyone else. Read
        // from the resources, not through Instance(), which would keep the content's settings for
        // the whole run.
        auto settings = std::make_shared<Orvex::SDK::OrvexConfig>(
            *engine::Resources::Load<Orvex::SDK::OrvexConfig>(Orvex::SDK::OrvexConfig::kAssetName));
        settings->isFakeServer = false;
        settings->domain = options.backendUrl;
        engine::Resources::RegisterAsset<Orvex::SDK::OrvexConfig>(Orvex::SDK::OrvexConfig::kAssetName, settings);
    }
    const PlayerViewLog playerView;
    // The launch of "Main" logs in, loads the save and then the profile's level.
    scenes.LoadSceneAsync(Corvane::kMainSceneName);
    // The autopilot takes the controls once the loading bar is gone: the tank takes no input
    // while it is up, and a press it did not see would be held for nothing.
    engine::Ref<LevelAutopilot> autopilot;
    const engine::EventToken startPlaying =
        Mosskit::UIManager::OnClosedView.Add([&autopilot, &options](Mosskit::BaseUIView* view) {
            if (options.autoplay && !autopilot && view->Identifier() == "LoadingMenu")
                autopilot = LevelAutopilot::Spawn();
        });

    const float frame = 1.0f / static_cast<float>(options.framesPerSecond);
    // The options' bounds keep this product far inside the integer.
    const auto frames = static_cast<long long>(options.seconds * options.framesPerSecond + 0.5);
    auto next = std::chrono::steady_clock::now();
    for (long long i = 0; i < frames; ++i) {
        world.Step(frame);
        if (options.realtime) {
            next +=
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(frame));
            std::this_thread::sleep_until(next);
        }
    }
    engine::Log::Info("Played " + std::to_string(frames) + " frames (" + std::to_string(world.GetClock().realTime) +
                      " s) in scene " + scenes.GetActiveScene()->Name());
    if (const auto* level = Corvane::GameManager::I())
        engine::Log::Info(fmt::format("Level state {0}: {1} of {2} enemies left, {3} shots fired",
                                      engine::EnumName(level->GameState()), level->EnemyRemainCount(),
                                      level->EnemyTotalCount(), autopilot ? autopilot->ShotsFired() : 0));
    Mosskit::UIManager::OnClosedView.Remove(startPlaying);
    world.Quit();
    return 0;
}

}  // namespace corvane_app
