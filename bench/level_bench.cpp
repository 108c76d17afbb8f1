// A whole level played headless: the first level of the shipped content, on top of "Main", with the
// autopilot aiming and firing until the level is won and its end screen is due. Reports how much
// faster than real time the level plays and its heaviest frame.
#include "apps/corvane/level_autopilot.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/app/game_content.h"
#include "game/level/game_manager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 60 * 60 * 5;  // a level the autopilot cannot win stops after five minutes
constexpr int kFramesAfterWin = 60 * 4;  // the win sequence runs 3 s of real time before the end screen

using Clock = std::chrono::steady_clock;

void BM_PlayFirstLevel(benchmark::State& state) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    double slowestFrame = 0.0;
    int frames = 0;
    bool won = false;
    for (auto _ : state) {
        engine::World world;
        auto& scenes = world.Scenes();
        Corvane::RegisterGameContent(scenes, CORVANE_CONTENT_DIR);
        Corvane::LoadMainWithLevel(scenes, Corvane::kFirstLevelSceneName);
        corvane_app::LevelAutopilot::Spawn();

        frames = 0;
        int framesLeftAfterWin = kFramesAfterWin;
        while (frames < kMaxFrames && framesLeftAfterWin > 0) {
            const auto start = Clock::now();
            world.Step(kFrame);
            slowestFrame = std::max(slowestFrame, std::chrono::duration<double>(Clock::now() - start).count());
            ++frames;
            const auto* level = Corvane::GameManager::I();
            if (level != nullptr && level->GameState() == Corvane::EGameState::Win) --framesLeftAfterWin;
        }
        won = framesLeftAfterWin == 0;
    }
    engine::Log::SetSink({});
    const double played = frames * static_cast<double>(kFrame);
    state.counters["played_s"] = played;
    state.counters["won"] = won ? 1.0 : 0.0;
    state.counters["slowest_frame_us"] = slowestFrame * 1e6;  // over every iteration
    // Real time of play per second of wall time, over the whole iteration (content load included).
    state.counters["x_real_time"] =
        benchmark::Counter(played * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayFirstLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
