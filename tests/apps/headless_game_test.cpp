/*
 * Plays the shipped content through HeadlessGame, with no autopilot or with one, and checks the
 * win and loss counters and what a quit leaves for the next boot. Boot builds a game on the
 * fixture's data folder, and PlayUntil then steps it a frame at a time until a condition on the
 * level, the tank or the widgets holds. Limits count simulated seconds, so a slow machine does not
 * shorten them. The level and the tank are reached through static accessors that can be null,
 * which LevelState and TankIn allow for.
 */
#include "apps/corvane/headless_game.h"

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/ui_driver.h"
#include "game/level/game_manager.h"
#include "game/player/player_tank.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Corvane::EGameState;
using Corvane::PlayerTank;

class HeadlessGameTest : public ::testing::Test {
protected:
    std::unique_ptr<corvane_app::HeadlessGame> Boot(bool autoplay) {
        corvane_app::AppOptions options;
        options.autoplay = autoplay;
        options.framesPerSecond = 30;
        // Each boot within one test gets this same folder, so a second game finds what the first
        // one saved.
        options.platform.dataFolder = (_folder.Path() / "data").string();
        options.contentFolder = CORVANE_CONTENT_DIR;
        return corvane_app::HeadlessGame::Boot(options);
    }

    // Plays frames until `done` holds, for at most `seconds`; returns whether it held.
    template <class F>
    static bool PlayUntil(corvane_app::HeadlessGame& game, F&& done, double seconds = 10.0 * 60.0) {
        // The limit counts from the current time, so each call gets its full allowance. The
        // default of 600 s is about 18000 frames at 30 a second.
        const double end = game.SimulatedSeconds() + seconds;
        while (!done()) {
            // The condition is tested before the time, so one that comes true on the last frame
            // still counts.
            if (game.SimulatedSeconds() >= end) return false;
            game.StepFrame();
        }
        return true;
    }
    static EGameState LevelState() {
        const auto* level = Corvane::GameManager::I();
        return level != nullptr ? level->GameState() : EGameState::None;
    }
    static bool TankIn(PlayerTank::EState state) {
        return PlayerTank::I() != nullptr && PlayerTank::I()->State() == state;
    }

    testing_support::LogCapture log;

private:
    testing_support::TempFolder _folder{"corvane-game"};
};

TEST_F(HeadlessGameTest, CountsEveryDefeatAlsoOfARevivedLevel) {
    const auto game = Boot(false);
    ASSERT_NE(game, nullptr);
    engine::UiDriver finger(game->World(), game->FrameSeconds());
    const auto aimButtonShown = [&] { return finger.CanPress(finger.Find("MainMenu/AimButton")).ok; };
    ASSERT_TRUE(PlayUntil(*game, aimButtonShown));
    // One shot starts the battle ...
    ASSERT_TRUE(finger.PointerDown("MainMenu/AimButton"));
    // Holding the button raises the tank, and letting go sends it back to cover, so the press must
    // last until the tank is in Attack.
    ASSERT_TRUE(PlayUntil(*game, [] { return TankIn(PlayerTank::EState::Attack); }));
    finger.PointerUp();
    ASSERT_TRUE(PlayUntil(*game, [] { return TankIn(PlayerTank::EState::Cover); }));
    ASSERT_EQ(LevelState(), EGameState::Battle);
    // ... then the tank is held up until the enemies win.
    ASSERT_TRUE(finger.PointerDown("MainMenu/AimButton"));
    ASSERT_TRUE(PlayUntil(*game, [&] { return game->LevelsLost() == 1; }));
    finger.PointerUp();

    // Revived, the same level is lost again, and that counts too.
    ASSERT_TRUE(PlayUntil(*game, [&] { return finger.CanPress(finger.Find("LoseMenu/ContinueButton")).ok; }));
    ASSERT_TRUE(finger.Click("LoseMenu/ContinueButton"));
    // The aim button is awaited along with the state, as the next press needs it on the screen.
    ASSERT_TRUE(PlayUntil(*game, [&] { return LevelState() == EGameState::Battle && aimButtonShown(); }));
    ASSERT_TRUE(finger.PointerDown("MainMenu/AimButton"));
    ASSERT_TRUE(PlayUntil(*game, [&] { return game->LevelsLost() == 2; }));

    EXPECT_EQ(game->LevelsWon(), 0);
    EXPECT_EQ(LevelState(), EGameState::Lose);
}

TEST_F(HeadlessGameTest, QuitSavesWhatTheNextBootContinuesFrom) {
    {
        const auto game = Boot(true);
        ASSERT_NE(game, nullptr);
        // Neutral alone would also hold in the first level before its battle; together with one
        // win it means that the next level is waiting.
        ASSERT_TRUE(PlayUntil(*game, [&] { return game->LevelsWon() == 1 && LevelState() == EGameState::Neutral; }));
        EXPECT_NE(game->Autopilot(), nullptr);
        EXPECT_EQ(game->Money(), 600);  // the first level's reward
        game->Quit();
    }

    const auto game = Boot(false);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Money(), 0);  // nothing is loaded before the first frame
    EXPECT_EQ(game->TankModel(), "");
    ASSERT_TRUE(PlayUntil(*game, [] { return LevelState() == EGameState::Neutral; }));
    EXPECT_EQ(game->World().Scenes().GetActiveScene()->Name(), "Level02");
    EXPECT_EQ(game->Money(), 600);
    EXPECT_EQ(game->TankModel(), "Scout");
    // The win counter belongs to one run and starts again at 0, while the level and the money come
    // from the save.
    EXPECT_EQ(game->LevelsWon(), 0);
    EXPECT_EQ(game->Autopilot(), nullptr);
}

}  // namespace
