/*
 * Drives a GameManager through battles, wins, losses and revives in a simulated world and checks
 * its states, events, menus and timing. The fixture subscribes to the static events before a level
 * exists, so the trace also holds what the level raises on its way to Neutral. StartLevel steps up
 * to Neutral; StartBattle goes on to Battle and empties the trace, so a test sees only what
 * follows. A second fixture, without the app-root manager, covers a level scene opened on its own.
 */
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/sdk/haptics_player.h"
#include "framework/audio/vibration_manager.h"
#include "game/enemies/base_enemy.h"
#include "game/publisher_bridge/orvex_sdk_adapter.h"
#include "tests/game/level/level_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Corvane::EGameState;
using Corvane::GameManager;

// A level with its GameManager past Neutral, a bridge (not logged in, so its reports log a
// failure) and a trace of the state and count events.
class GameManagerTest : public level_testing::LevelFixture {
protected:
    GameManagerTest() {
        Spawn<Corvane::OrvexSDKAdapter>("OrvexSDKAdapter");
        Spawn<Mosskit::VibrationManager>("VibrationManager");
        // Both handlers write to one vector, so a test can check the order between state and count
        // events.
        GameManager::OnGameStateChanged.Add([this](EGameState state) { events.push_back(engine::EnumName(state)); });
        GameManager::OnEnemyRemainCountChanged.Add(
            [this](int32_t count) { events.push_back("count " + std::to_string(count)); });
    }

    GameManager* StartLevel(int enemyCount) {
        level = MakeLevel();
        // The enemies are spawned before the first step so that they are in the count the level
        // takes on its way to Neutral.
        for (int i = 0; i < enemyCount; ++i) enemies.push_back(Spawn<Corvane::BaseEnemy>("Enemy" + std::to_string(i)));
        // After one step the state is still None; the second brings Neutral.
        Step(2);
        return level;
    }

    GameManager* StartBattle(int enemyCount) {
        StartLevel(enemyCount);
        level->Battle();
        events.clear();
        return level;
    }

    std::vector<std::string> events;
    GameManager* level = nullptr;
    std::vector<Corvane::BaseEnemy*> enemies;
};

TEST_F(GameManagerTest, ReachesNeutralOneFrameAfterItsFirstFrameWithEnemiesCounted) {
    level = MakeLevel();
    enemies.push_back(Spawn<Corvane::BaseEnemy>("Enemy"));
    EXPECT_EQ(level->GameState(), EGameState::None);
    EXPECT_TRUE(IsShown("MainMenu"));
    Step();
    EXPECT_EQ(level->GameState(), EGameState::None);
    Step();
    EXPECT_EQ(level->GameState(), EGameState::Neutral);
    // The count comes before the state, so a listener to Neutral already finds the enemies
    // counted.
    EXPECT_EQ(events, (std::vector<std::string>{"count 1", "Neutral"}));
    EXPECT_EQ(level->EnemyTotalCount(), 1);
    EXPECT_TRUE(log().Contains("GameState => Neutral"));
}

TEST_F(GameManagerTest, StateEventsOnlyOnChangeWhileCountEventsOnEveryWrite) {
    StartBattle(0);
    log().Clear();
    level->SetGameState(EGameState::Battle);
    level->SetEnemyRemainCount(0);
    level->SetEnemyRemainCount(0);
    // Writing a count of 0 does not win by itself: the battle runs with no enemy left, yet the
    // trace holds no Win.
    EXPECT_EQ(events, (std::vector<std::string>{"count 0", "count 0"}));
    EXPECT_FALSE(log().Contains("GameState => Battle"));
}

TEST_F(GameManagerTest, LastEnemyInNeutralDoesNotWin) {
    StartLevel(1);
    // The death still lowers the count and removes the enemy from the list; the win is tied to
    // Battle.
    enemies[0]->Die();
    EXPECT_EQ(level->EnemyRemainCount(), 0);
    EXPECT_EQ(level->GameState(), EGameState::Neutral);
    EXPECT_TRUE(level->Enemies().empty());
}

TEST_F(GameManagerTest, WinSequenceRunsOnRealTimeAndAdvancesTheLevel) {
    StartBattle(2);
    profile->SetLevelIndex(4);
    enemies[0]->Die();
    EXPECT_EQ(level->GameState(), EGameState::Battle);
    enemies[1]->Die();
    // The count reaches 0 before the state changes, both inside the death.
    EXPECT_EQ(events, (std::vector<std::string>{"count 1", "count 0", "Win"}));
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_FALSE(IsShown("MainMenu"));
    EXPECT_EQ(level->EnemyTotalCount(), 2);

    // StepSeconds counts real time: at half speed these 0.95 s are only 0.475 s scaled.
    StepSeconds(0.95f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    StepSeconds(0.8f);  // past the 0.25 s tween, which runs on scaled time
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(IsShown("WinMenu"));
    // 3.05 s after the last kill in all (0.95 + 0.8 + 1.3); the menu was still absent at 1.75 s.
    StepSeconds(1.3f);
    EXPECT_TRUE(IsShown("WinMenu"));
    EXPECT_EQ(profile->LevelIndex(), 5);
    EXPECT_TRUE(log().Contains("SetWinLoseAsync True"));
    // The report fails, yet the menu is open and the level index has advanced, so the win does not
    // depend on the report.
    EXPECT_TRUE(log().Contains("SetWinLoseAsync True fail! Not logged in"));
}

TEST_F(GameManagerTest, LoseSequenceWaitsOnScaledTimeAndKeepsTheLevel) {
    StartBattle(1);
    profile->SetLevelIndex(3);
    engine::Time::SetTimeScale(0.5f);
    level->Lose();
    StepSeconds(0.98f);  // 0.49 s scaled
    EXPECT_EQ(level->GameState(), EGameState::Battle);
    // 1.02 s real is 0.51 s scaled, just past the 0.5 s between the call and the Lose state.
    StepSeconds(0.04f);
    EXPECT_EQ(level->GameState(), EGameState::Lose);
    EXPECT_FALSE(IsShown("MainMenu"));
    ASSERT_EQ(world().System<engine::HapticsPlayer>().Played().size(), 1u);
    StepSeconds(2.9f);
    EXPECT_FALSE(IsShown("LoseMenu"));
    // 4.02 s real is 2.01 s scaled since Lose(); the check before it stood at 1.96 s. The menu
    // therefore opens 2 s scaled after the call.
    StepSeconds(0.1f);
    EXPECT_TRUE(IsShown("LoseMenu"));
    EXPECT_TRUE(log().Contains("SetWinLoseAsync False"));
    EXPECT_EQ(profile->LevelIndex(), 3);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
}

TEST_F(GameManagerTest, OutcomesDoNotOverlap) {
    {
        SCOPED_TRACE("death, then the last kill within 0.5 s: won");
        StartBattle(1);
        level->Lose();
        StepSeconds(0.2f);
        // The loss is still waiting out its 0.5 s, so the kill finds Battle and wins. The next 2 s
        // run past the moment the loss was due, which must not replace the win.
        enemies[0]->Die();
        StepSeconds(2.0f);
        EXPECT_EQ(level->GameState(), EGameState::Win);
        EXPECT_FALSE(IsShown("LoseMenu"));
    }
    {
        SCOPED_TRACE("a death during the win sequence: nothing");
        // Goes on with the level of the block above, already in Win. 4 s would be long enough for
        // the lose menu to open if this call started a loss.
        level->Lose();
        StepSeconds(4.0f);
        EXPECT_EQ(level->GameState(), EGameState::Win);
        EXPECT_FALSE(IsShown("LoseMenu"));
        EXPECT_TRUE(IsShown("WinMenu"));
    }
}

TEST_F(GameManagerTest, ReviveResumesTheBattleWithTheSameEnemies) {
    StartBattle(2);
    level->Lose();
    // Past the 2 s at which the lose menu opens, so the revive comes after the whole sequence.
    StepSeconds(2.1f);
    ASSERT_EQ(level->GameState(), EGameState::Lose);
    level->Revive();
    EXPECT_EQ(level->GameState(), EGameState::Battle);
    EXPECT_TRUE(IsShown("MainMenu"));
    EXPECT_EQ(level->EnemyRemainCount(), 2);
    EXPECT_EQ(level->EnemyTotalCount(), 2);
    // A revive must leave the level able to lose again, with the same 0.5 s delay.
    level->Lose();
    StepSeconds(0.6f);
    EXPECT_EQ(level->GameState(), EGameState::Lose);
}

TEST_F(GameManagerTest, EnemiesDyingAfterTheLossAreWonOnRevive) {
    StartBattle(1);
    level->Lose();
    StepSeconds(0.6f);
    enemies[0]->Die();  // a shell still in flight
    EXPECT_EQ(level->EnemyRemainCount(), 0);
    EXPECT_EQ(level->GameState(), EGameState::Lose);
    // With no enemy left, no further death could end the battle, so the revive itself has to turn
    // the count of 0 into a win.
    level->Revive();
    EXPECT_EQ(level->GameState(), EGameState::Win);
}

// One saved tutorial step, the step expected once a level has opened, and whether the popup is up
// then.
struct TutorialCase {
    Corvane::ETutorialState stored;
    Corvane::ETutorialState expected;
    bool popup;
};

TEST_F(GameManagerTest, OpeningALevelMovesTheTutorialBackAndShowsIt) {
    for (const TutorialCase& row :
         {TutorialCase{Corvane::ETutorialState::Upgrade, Corvane::ETutorialState::OpenShop, true},
          TutorialCase{Corvane::ETutorialState::Shoot, Corvane::ETutorialState::Shoot, true},
          TutorialCase{Corvane::ETutorialState::Complete, Corvane::ETutorialState::Complete, false}}) {
        SCOPED_TRACE(engine::EnumName(row.stored));
        profile->SetTutorialState(row.stored);
        GameManager* made = MakeLevel();
        EXPECT_EQ(profile->TutorialState(), row.expected);
        EXPECT_EQ(IsShown("TutorialPopup"), row.popup);
        engine::Destroy(made->gameObject());
        // The popup outlives the level here; left open, it would make the Complete row, which
        // expects none, fail.
        ui->CloseAll("TutorialPopup");
        Step();
    }
}

// A level scene opened on its own, with no app-root manager alive: it hands over to "Main" and
// leaves its own name for the start-up to come back to.
class LevelOpenedAloneTest : public testing_support::WorldFixture {
protected:
    LevelOpenedAloneTest() {
        engine::PlatformSettings settings;
        settings.isEditor = true;
        world().System<engine::Platform>().SetSettings(settings);
    }
};

TEST_F(LevelOpenedAloneTest, LoadsMainInPlaceOfTheLevelAndRemembersIt) {
    bool mainLoaded = false;
    world().Scenes().RegisterScene("Main", [&](engine::Scene&) { mainLoaded = true; });
    world().Scenes().RegisterScene(
        "Level_07", [](engine::Scene&) { engine::GameObject::Create("GameManager")->AddComponent<GameManager>(); });
    world().Scenes().LoadSceneAsync("Level_07", engine::LoadSceneMode::Single);
    Step();
    // The name is already stored after the step that loads the level. By the end of the next step
    // "Main" has replaced the level, and its GameManager is gone with it, hence the null instance
    // below.
    EXPECT_EQ(Corvane::MainManager::CacheSceneName, "Level_07");
    Step();
    EXPECT_TRUE(mainLoaded);
    EXPECT_EQ(GameManager::I(), nullptr);
}

}  // namespace
