// The whole game as the executable plays it: the world booted with the persistent "Main" scene on
// the SDK's fake backend, the autopilot taking the controls once the loading bar is gone, and five
// levels won in the order of play at 60 frames a second through every screen on the way (main menu,
// level, win and lose menus, the fades and level loads between them), until the sixth level is in.
// It reports simulated seconds per second of CPU time (sim_s_per_cpu_s) and the heaviest frame
// (slowest_frame_us); reading the content and seeding the save are not counted.
//
// The profile starts past the tutorial: its save is seeded in the run's data folder before the
// world boots, so the shop steps of the tutorial never hold a level up.
#include "apps/corvane/app_platform.h"
#include "apps/corvane/level_autopilot.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "framework/save/save_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/app/game_content.h"
#include "game/app/main_scene.h"
#include "game/level/game_manager.h"
#include "game/profile/user_data.h"
#include "tests/support/save_participants.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevelsToWin = 5;
constexpr int kMaxFrames = 60 * 60 * 30;  // a run the autopilot cannot finish stops after half an hour

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// Writes the save the game loads at launch: a fresh profile with the tutorial done, saved by the
// game's own participants in a world of its own on the same platform settings.
bool SeedSavePastTutorial(const corvane_app::PlatformOptions& platform) {
    engine::World world;
    if (!corvane_app::ConfigurePlatform(world, platform)) return false;
    auto* manager = engine::GameObject::Create("SaveManager")->AddComponent<Mosskit::SaveManager>();
    const testing_support::SaveParticipants participants;
    manager->Load(false);
    participants.profile->SetTutorialState(Corvane::ETutorialState::Complete);
    return manager->Save(false);
}

// The boot of the executable's headless run (apps/corvane/headless_run.cpp) on the embedded fake
// backend; false when the content cannot be read.
bool Boot(engine::World& world, const corvane_app::PlatformOptions& platform) {
    if (!corvane_app::ConfigurePlatform(world, platform)) return false;
    auto& scenes = world.Scenes();
    if (!Corvane::RegisterGameContent(scenes, CORVANE_CONTENT_DIR) ||
        !Corvane::RegisterPublisherSdk(CORVANE_CONTENT_DIR))
        return false;
    scenes.LoadSceneAsync(Corvane::kMainSceneName);
    return true;
}

void PlayGame(benchmark::State& state) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    double played = 0.0;
    double cpu = 0.0;
    double slowestFrame = 0.0;
    bool finishedEvery = true;
    for (auto _ : state) {
        const testing_support::TempFolder folder("corvane-game-bench");
        const corvane_app::PlatformOptions platform{(folder.Path() / "data").string(), "game-bench"};
        if (!SeedSavePastTutorial(platform)) {
            state.SkipWithError("the save could not be seeded");
            break;
        }
        engine::World world;
        if (!Boot(world, platform)) {
            state.SkipWithError("the game did not boot");
            break;
        }
        engine::Ref<corvane_app::LevelAutopilot> autopilot;
        const engine::EventToken startPlaying =
            Mosskit::UIManager::OnClosedView.Add([&autopilot](Mosskit::BaseUIView* view) {
                if (!autopilot && view->Identifier() == "LoadingMenu") autopilot = corvane_app::LevelAutopilot::Spawn();
            });
        // A level is won when the profile moves on to the next.
        int won = 0;
        const engine::EventToken countWins = Corvane::UserData::OnLevelIndexChanged.Add([&won](int32_t) { ++won; });
        const auto nextLevelIsIn = [&won] {
            const Corvane::GameManager* level = Corvane::GameManager::I();
            return won >= kLevelsToWin && level != nullptr && level->GameState() != Corvane::EGameState::Win;
        };

        int frames = 0;
        // One clock reading per frame: each frame's end is the next one's start.
        const double start = ThreadCpuSeconds();
        double frameStart = start;
        while (frames < kMaxFrames && !nextLevelIsIn()) {
            world.Step(kFrame);
            const double frameEnd = ThreadCpuSeconds();
            slowestFrame = std::max(slowestFrame, frameEnd - frameStart);
            frameStart = frameEnd;
            ++frames;
        }
        const double iteration = frameStart - start;
        state.SetIterationTime(iteration);
        cpu += iteration;
        played += frames * static_cast<double>(kFrame);
        finishedEvery = finishedEvery && nextLevelIsIn();

        Corvane::UserData::OnLevelIndexChanged.Remove(countWins);
        Mosskit::UIManager::OnClosedView.Remove(startPlaying);
        world.Quit();
    }
    engine::Log::SetSink({});
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["played_s"] = played / iterations;
    state.counters["won_all"] = finishedEvery ? 1.0 : 0.0;
    state.counters["sim_s_per_cpu_s"] = cpu > 0.0 ? played / cpu : 0.0;
    state.counters["slowest_frame_us"] = slowestFrame * 1e6;  // over every iteration
}

BENCHMARK(PlayGame)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
