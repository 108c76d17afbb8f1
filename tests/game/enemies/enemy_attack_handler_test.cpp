/*
 * Checks when the enemy tank's gun may fire and what its shells carry, by stepping a level frame
 * by frame and reading the recorded shots. Fire needs the level in battle, then a random delay
 * drawn on entering it, then a cooldown timer that runs down. Tests steer the delay by queueing a
 * value before the state change and measure shot times from the start of the battle. Others leave
 * the battle, revive or kill the tank to see that fire stops or starts afresh.
 */
#include "game/enemies/base_enemy_attack_handler.h"
#include "game/enemies/enemy_tank_attack_handler.h"
#include "tests/game/enemies/enemy_fixture.h"

#include <gtest/gtest.h>

namespace {

using Corvane::EGameState;
using Corvane::EnemyTankAttackHandler;

// One single-barrel tank 40 m ahead of the player tank, its turret already on the player, with a
// 1 s cooldown. Shot times are checked to within two frames (the timer falls frame by frame).
class EnemyAttackHandlerTest : public enemy_testing::EnemyFixture {
protected:
    static constexpr float kCooldown = 1.0f;
    static constexpr float kFrameSlack = 2.0f * kFrame;

    EnemyAttackHandlerTest() {
        enemy = SpawnEnemy(Corvane::kEnemyTankTemplatePath, {20.0f, 0.0f, 40.0f});
        gun = enemy->GetComponent<EnemyTankAttackHandler>();
        gun->_shootCooldown = kCooldown;
    }

    Corvane::EnemyTank* enemy = nullptr;
    EnemyTankAttackHandler* gun = nullptr;
};

TEST_F(EnemyAttackHandlerTest, HoldsFireUntilBattleThenFiresFirstAtTheDelayPlusTheCooldown) {
    StartLevel();
    StepSeconds(3.0f);  // Neutral: no fire, whatever the timer
    EXPECT_TRUE(shots.empty());
    EXPECT_FALSE(gun->CanShoot());

    // Queue the value before Battle(), because the delay is drawn during that call: the draw is
    // already recorded when it returns.
    random->QueueFloat(0.5f);
    level->Battle();
    const float battle = ScaledTime();
    ASSERT_EQ(random->Draws().size(), 1u);
    EXPECT_EQ(random->Draws()[0].min, Corvane::BaseEnemyAttackHandler::MIN_DELAY_SHOOT);
    EXPECT_EQ(random->Draws()[0].max, Corvane::BaseEnemyAttackHandler::MAX_DELAY_SHOOT);
    EXPECT_EQ(gun->Timer(), kCooldown);

    Step(29);  // 0.5 s is 30 frames
    EXPECT_FALSE(gun->CanShoot());
    Step();
    EXPECT_TRUE(gun->CanShoot());
    EXPECT_EQ(gun->Timer(), kCooldown);  // it falls only once fire is allowed

    // One cooldown plus two frames leaves room for one shot but not for a second, which needs
    // another full cooldown.
    StepSeconds(kCooldown + kFrameSlack);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_GE(shots[0].time - battle, 0.5f + kCooldown - 1e-4f);
    EXPECT_LE(shots[0].time - battle, 0.5f + kCooldown + kFrameSlack);
    EXPECT_EQ(shots[0].owner, gun->transform());
    EXPECT_EQ(shots[0].damage, 2.0f);
}

TEST_F(EnemyAttackHandlerTest, LeavingBattleStopsFireAtOnce) {
    StartBattle();
    StepSeconds(kCooldown + kFrameSlack);
    ASSERT_EQ(shots.size(), 1u);

    level->SetGameState(EGameState::Lose);
    EXPECT_FALSE(gun->CanShoot());
    StepSeconds(3.0f * kCooldown);
    EXPECT_EQ(shots.size(), 1u);
}

TEST_F(EnemyAttackHandlerTest, LeavingAndReenteringWithinTheDelayWaitsForTheNewDelay) {
    StartLevel();
    random->QueueFloat(0.8f);  // 48 frames
    level->Battle();
    Step(18);
    level->SetGameState(EGameState::Lose);
    Step(6);

    random->QueueFloat(0.8f);
    level->Revive();
    ASSERT_EQ(level->GameState(), EGameState::Battle);
    // The first battle's delay would have ended 24 frames into this one.
    Step(47);
    // Frame 47 is far beyond frame 24, so a first delay still running on would already have
    // allowed fire here.
    EXPECT_FALSE(gun->CanShoot());
    Step();
    EXPECT_TRUE(gun->CanShoot());
}

TEST_F(EnemyAttackHandlerTest, ReviveResetsTheTimerAndWaitsAnotherRandomDelay) {
    StartBattle();
    StepSeconds(kCooldown + kFrameSlack);
    ASSERT_EQ(shots.size(), 1u);
    StepSeconds(0.6f * kCooldown);  // most of the next cooldown has run
    // About 0.4 s is left on the timer. Had the revive kept it, the next shot would come roughly
    // 0.25 + 0.4 = 0.65 s later, well under the 1.25 s lower bound checked below.
    ASSERT_LT(gun->Timer(), 0.5f * kCooldown);

    level->SetGameState(EGameState::Lose);
    random->QueueFloat(0.25f);
    level->Revive();
    const float revive = ScaledTime();
    EXPECT_EQ(gun->Timer(), kCooldown);
    EXPECT_FALSE(gun->CanShoot());

    StepSeconds(0.25f + kCooldown + kFrameSlack);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_GE(shots[1].time - revive, 0.25f + kCooldown - 1e-4f);
    EXPECT_LE(shots[1].time - revive, 0.25f + kCooldown + kFrameSlack);
}

TEST_F(EnemyAttackHandlerTest, ShellDamageGrowsWithTheLevelScale) {
    profile->SetLevelIndex(10);  // scale 2
    StartBattle();
    StepSeconds(kCooldown + kFrameSlack);
    ASSERT_EQ(shots.size(), 1u);
    // The unscaled damage of 2 times the scale of 2.
    EXPECT_EQ(shots[0].damage, 4.0f);
}

TEST_F(EnemyAttackHandlerTest, DeathEndsTheHandlerAndItsSubscriptions) {
    StartLevel();
    // Counted once the level has started, so that the drop caused by the death shows against it.
    const size_t subscribers = Corvane::GameManager::OnGameStateChanged.Count();
    enemy_testing::FixedBlast blast(1000.0f);
    enemy->InteractExplosion(blast, 1.0f);
    EXPECT_FALSE(gun->Enabled());
    EXPECT_EQ(enemy->OnDied.Count(), 1u);  // the level's own
    EXPECT_LT(Corvane::GameManager::OnGameStateChanged.Count(), subscribers);
}

}  // namespace
