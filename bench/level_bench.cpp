// Every shipped level played headless, as the level check plays it: loaded on top of "Main" at its
// place in the order of play, with the autopilot aiming and firing at 60 frames a second until the
// level is won and its end screen is due. Per level it reports how many simulated seconds run per
// second of CPU time (x_real_time) and the heaviest frame (slowest_frame_us); loading the content
// is not counted.
#include "apps/corvane/level_autopilot.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/level/game_manager.h"
#include "tests/support/shipped_levels.h"

#include <benchmark/benchmark.h>

#include "bench/thread_cpu_clock.h"
#include <algorithm>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMaxFrames = 60 * 60 * 10;  // a level the autopilot cannot win stops after ten minutes
constexpr int kFramesAfterWin = 60 * 4;   // the win sequence runs 3 s of real time before the end screen

using corvane_bench::ThreadCpuSeconds;

void PlayLevel(benchmark::State& state, const std::string& name) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    double played = 0.0;
    double cpu = 0.0;
    double slowestFrame = 0.0;
    bool wonEvery = true;
    for (auto _ : state) {
        engine::World world;
        if (!testing_support::LoadShippedLevel(world, CORVANE_CONTENT_DIR, name, kFrame)) {
            state.SkipWithError("the level did not load");
            break;
        }
        corvane_app::LevelAutopilot::Spawn();

        int frames = 0;
        int framesLeftAfterWin = kFramesAfterWin;
        // One clock reading per frame: each frame's end is the next one's start.
        const double start = ThreadCpuSeconds();
        double frameStart = start;
        while (frames < kMaxFrames && framesLeftAfterWin > 0) {
            world.Step(kFrame);
            const double frameEnd = ThreadCpuSeconds();
            slowestFrame = std::max(slowestFrame, frameEnd - frameStart);
            frameStart = frameEnd;
            ++frames;
            if (Corvane::GameManager::I()->GameState() == Corvane::EGameState::Win) --framesLeftAfterWin;
        }
        const double iteration = frameStart - start;
        state.SetIterationTime(iteration);
        cpu += iteration;
        played += frames * static_cast<double>(kFrame);
        wonEvery = wonEvery && framesLeftAfterWin == 0;
    }
    engine::Log::SetSink({});
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["played_s"] = played / iterations;
    state.counters["won"] = wonEvery ? 1.0 : 0.0;
    state.counters["x_real_time"] = cpu > 0.0 ? played / cpu : 0.0;
    state.counters["slowest_frame_us"] = slowestFrame * 1e6;  // over every iteration
}

const bool kRegistered = [] {
    for (const std::string& name : testing_support::ShippedLevelNames(CORVANE_CONTENT_DIR))
        benchmark::RegisterBenchmark(("BM_PlayLevel/" + name).c_str(), PlayLevel, name)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    return true;
}();

}  // namespace
