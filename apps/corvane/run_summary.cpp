/*
 * Fills one format string from the game's getters; its placeholders are numbered, so argument
 * order decides which value lands on which line, with times rounded to two decimals.
 */
#include "apps/corvane/run_summary.h"

#include "apps/corvane/headless_game.h"

#include <fmt/format.h>

namespace corvane_app {

std::string RunSummary(const HeadlessGame& game) {
    return fmt::format(
        "Levels won: {0}\nLevels lost: {1}\nMoney: {2}\nGems: {3}\nTank model: {4}\nSimulated time: {5:.2f} s\n"
        "CPU time: {6:.2f} s\n",
        game.LevelsWon(), game.LevelsLost(), game.Money(), game.Gems(), game.TankModel(), game.SimulatedSeconds(),
        game.CpuSeconds());
}

}  // namespace corvane_app
