// The whole game as the executable plays it (HeadlessGame on the SDK's fake backend, from a fresh
// profile): the persistent "Main" scene's start-up, then five levels won by the autopilot at 60
// frames a second through every screen on the way (main menu, the tutorial and its shop visit, the
// shop before each later level, the level, the win and lose menus, the fades and level loads
// between them), until the sixth level is ready. It reports simulated seconds per second of CPU
// time (sim_s_per_cpu_s) and the heaviest frame (slowest_frame_us); reading the content is not
// counted.
#include "apps/corvane/app_options.h"
#include "apps/corvane/headless_game.h"
#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

#include <benchmark/benchmark.h>

#include "bench/thread_cpu_clock.h"
#include <algorithm>
#include <memory>

namespace {

constexpr int kLevelsToWin = 5;
constexpr int kMaxFrames = 60 * 60 * 30;  // a run the autopilot cannot finish stops after half an hour

using corvane_bench::ThreadCpuSeconds;

void PlayGame(benchmark::State& state) {
    engine::Log::SetSink([](const engine::LogEntry&) {});
    double played = 0.0;
    double cpu = 0.0;
    double slowestFrame = 0.0;
    bool finishedEvery = true;
    for (auto _ : state) {
        const testing_support::TempFolder folder("corvane-game-bench");
        corvane_app::AppOptions options;
        options.platform = {(folder.Path() / "data").string(), "game-bench"};
        options.contentFolder = CORVANE_CONTENT_DIR;
        options.levels = kLevelsToWin;
        const std::unique_ptr<corvane_app::HeadlessGame> game = corvane_app::HeadlessGame::Boot(options);
        if (!game) {
            state.SkipWithError("the game did not boot");
            break;
        }
        int frames = 0;
        // One clock reading per frame: each frame's end is the next one's start.
        const double start = ThreadCpuSeconds();
        double frameStart = start;
        while (frames < kMaxFrames && !game->HasWon(kLevelsToWin)) {
            game->StepFrame();
            const double frameEnd = ThreadCpuSeconds();
            slowestFrame = std::max(slowestFrame, frameEnd - frameStart);
            frameStart = frameEnd;
            ++frames;
        }
        const double iteration = frameStart - start;
        state.SetIterationTime(iteration);
        cpu += iteration;
        played += game->SimulatedSeconds();
        finishedEvery = finishedEvery && game->HasWon(kLevelsToWin);
        game->World().Quit();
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
