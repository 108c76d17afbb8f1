// The game executable: boots the world with the persistent "Main" scene, loads the first level on
// top of it and plays frames headless on the virtual clock (or paced against the wall clock) for the
// given number of seconds, with the autopilot at the controls unless told otherwise.
#include "apps/corvane/app_platform.h"
#include "apps/corvane/level_autopilot.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/app/game_content.h"
#include "game/level/game_manager.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    CLI::App app{"Corvane: the tank game, headless"};
    double seconds = 30.0;
    int framesPerSecond = 60;
    bool realtime = false;
    bool autoplay = true;
    corvane_app::PlatformOptions platform;
    std::string contentFolder = CORVANE_CONTENT_DIR;
    app.add_option("-s,--seconds", seconds, "seconds of play to run")->check(CLI::NonNegativeNumber);
    app.add_option("--fps", framesPerSecond, "frames per second of the virtual clock")->check(CLI::Range(1, 1000));
    app.add_flag("--realtime", realtime, "pace frames against the wall clock");
    app.add_flag("--autoplay,!--no-autoplay", autoplay, "let the autopilot play the level (default on)");
    app.add_option("--data-dir", platform.dataFolder, "data folder (default: $XDG_DATA_HOME/corvane)");
    app.add_option("--device-id", platform.deviceId, "device identifier (default: the stored one)");
    app.add_option("--content-dir", contentFolder, "the game's content folder (scenes, tables, config)");
    CLI11_PARSE(app, argc, argv);

    engine::World world;
    if (!corvane_app::ConfigurePlatform(world, platform)) return 1;
    auto& scenes = world.Scenes();
    if (!Corvane::RegisterGameContent(scenes, contentFolder))
        engine::Log::Warning("Some game content could not be read from " + contentFolder);
    Corvane::LoadMainWithLevel(scenes, Corvane::kFirstLevelSceneName);
    engine::Ref<corvane_app::LevelAutopilot> autopilot;
    if (autoplay) autopilot = corvane_app::LevelAutopilot::Spawn();

    const float frame = 1.0f / static_cast<float>(framesPerSecond);
    const auto frames = static_cast<long long>(seconds * framesPerSecond + 0.5);
    auto next = std::chrono::steady_clock::now();
    for (long long i = 0; i < frames; ++i) {
        world.Step(frame);
        if (realtime) {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(frame));
            std::this_thread::sleep_until(next);
        }
    }
    engine::Log::Info("Played " + std::to_string(frames) + " frames (" + std::to_string(world.GetClock().realTime) +
                      " s) in scene " + scenes.GetActiveScene()->Name());
    if (const auto* level = Corvane::GameManager::I())
        engine::Log::Info(fmt::format("Level state {0}: {1} of {2} enemies left, {3} shots fired",
                                      engine::EnumName(level->GameState()), level->EnemyRemainCount(),
                                      level->EnemyTotalCount(), autopilot ? autopilot->ShotsFired() : 0));
    world.Quit();
    return 0;
}
