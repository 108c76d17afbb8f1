/*
 * Boots a game and steps it until enough levels are won or the frame budget is spent, then logs
 * where it stands, quits and writes the summary.
 */
#include "apps/corvane/headless_run.h"

#include "apps/corvane/headless_game.h"
#include "apps/corvane/level_autopilot.h"
#include "apps/corvane/run_summary.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "game/level/game_manager.h"

#include <fmt/format.h>

#include <ostream>

namespace corvane_app {
int RunHeadless(const AppOptions& options, std::ostream& out) {
    const std::unique_ptr<HeadlessGame> game = HeadlessGame::Boot(options);
    if (!game) return 1;
    // The options' bounds keep this product far inside the integer.
    const auto frames = static_cast<long long>(options.seconds * options.framesPerSecond + 0.5);
    long long played = 0;
    // The budget is rounded to the nearest frame: 1.5 s at 60 frames per second gives 90. Zero
    // seconds gives 0, as the added half is cut off, and the loop plays nothing.
    while (played < frames && !game->HasWon(options.levels)) {
        game->StepFrame();
        ++played;
    }
    engine::Log::Info(fmt::format("Played {0} frames ({1:.6f} s) in scene {2}", played, game->SimulatedSeconds(),
                                  game->World().Scenes().GetActiveScene()->Name()));
    if (const auto* level = Corvane::GameManager::I())
        engine::Log::Info(fmt::format("Level state {0}: {1} of {2} enemies left, {3} shots fired",
                                      engine::EnumName(level->GameState()), level->EnemyRemainCount(),
                                      level->EnemyTotalCount(),
                                      game->Autopilot() ? game->Autopilot()->ShotsFired() : 0));
    // Quit may step more frames while the save uploads, so the log lines above describe the end of
    // play. SimulatedSeconds stays at the moment of quitting, which keeps that wait out of the
    // time read afterwards.
    game->Quit();
    out << RunSummary(*game) << std::flush;
    return 0;
}

}  // namespace corvane_app
