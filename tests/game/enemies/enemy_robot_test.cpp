/*
 * Checks how a robot loses health, dies and is counted by the level. Each test builds robots with
 * a chosen health and usually takes one step so that the level counts them. Blasts are then handed
 * straight to InteractExplosion, and the results are read with no further step, so damage, death
 * and the drop in the count have to happen within that call.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_so.h"
#include "tests/game/enemies/enemy_robot_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using robot_testing::Robot;

using enemy_testing::FixedBlast;

class EnemyRobotTest : public robot_testing::RobotFixture {
protected:
    Robot MakeRobotWithHealth(std::string name, float health, const engine::Vector3& position = kRobotPosition) {
        // The health is written in the setup callback, ahead of any step the test takes.
        return MakeRobot(std::move(name), position, kFacingTank,
                         [health](Robot& parts) { parts.robot->_health = health; });
    }
    static bool BarShown(const Robot& robot) { return robot.robot->_healthBar->gameObject()->ActiveSelf(); }
};

TEST_F(EnemyRobotTest, EveryBlastTakesExactlyOnePointWhateverItsDamage) {
    StartLevel();
    Robot robot = MakeRobotWithHealth("Robot", 2.0f);
    int deaths = 0;
    robot.robot->OnDied.Add([&] { ++deaths; });
    Step(1, kStep);

    FixedBlast heavy(1000.0f);
    robot.robot->InteractExplosion(heavy, 1.0f);
    EXPECT_EQ(robot.robot->CurHealth(), 1.0f);
    EXPECT_FALSE(robot.robot->IsDead());
    EXPECT_TRUE(BarShown(robot));
    // One of two points is left, so the red part is scaled to 1 / 2 = 0.5.
    EXPECT_EQ(robot.robot->_healthBar->_redTf->LocalScale().x, 0.5f);

    FixedBlast faint(0.001f);
    // Neither a damage of 0.001 nor a second argument of 0 softens the blow: health goes 2, 1, 0.
    robot.robot->InteractExplosion(faint, 0.0f);
    EXPECT_TRUE(robot.robot->IsDead());
    EXPECT_EQ(robot.robot->CurHealth(), 0.0f);
    EXPECT_FALSE(BarShown(robot));
    EXPECT_TRUE(robot.robot->IsExploded());
    EXPECT_FALSE(robot.robot->gameObject()->ActiveSelf());

    // A blast on a dead robot must neither raise OnDied again nor push health below zero.
    robot.robot->InteractExplosion(heavy, 1.0f);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(robot.robot->CurHealth(), 0.0f);
}

TEST_F(EnemyRobotTest, HealthIsTheEditorValueOnEveryLevel) {
    StartLevel();
    for (const int32_t levelIndex : {0, 5, 10, 29}) {
        SCOPED_TRACE(levelIndex);
        profile->SetLevelIndex(levelIndex);
        Robot robot = MakeRobotWithHealth("Robot" + std::to_string(levelIndex), 3.0f);
        Step(1, kStep);
        EXPECT_EQ(robot.robot->CurHealth(), 3.0f);
        EXPECT_EQ(robot.robot->_health, 3.0f);
    }
    // The robots of all four passes are still alive, one for each level index, so the count has
    // added up to 4.
    EXPECT_EQ(level->EnemyRemainCount(), 4);
}

TEST_F(EnemyRobotTest, RobotKilledBeforeItsFirstFrameIsNotCounted) {
    StartLevel();
    Robot robot = MakeRobotWithHealth("Robot", 1.0f);
    FixedBlast blast(1.0f);
    robot.robot->InteractExplosion(blast, 1.0f);
    // The robot is already dead when its first frame comes, so it must not enter the count, and
    // its death must not have taken the count below zero.
    Step(1, kStep);

    EXPECT_TRUE(robot.robot->IsDead());
    EXPECT_EQ(level->EnemyRemainCount(), 0);
}

TEST_F(EnemyRobotTest, DeathBlastsNeighboursByOnePointAndPlaysTheDeathSound) {
    auto* sound = Spawn<Mosskit::SoundManager>("SoundManager");
    auto dieSound = std::make_shared<Mosskit::SoundSO>();
    dieSound->clip = std::make_shared<engine::AudioClip>("RobotDie", 1.5f);
    StartLevel();
    Robot dying = MakeRobot("Dying", kRobotPosition, kFacingTank, [&](Robot& parts) {
        parts.robot->_health = 1.0f;
        parts.robot->_damage = 50.0f;  // a robot's blast still takes one point from a robot
        parts.robot->_dieSoundSO = dieSound;
    });
    // The two bystanders differ only in distance, 5 and 40 units, so the health they have left
    // shows the reach of the dying robot's blast.
    Robot neighbour = MakeRobotWithHealth("Neighbour", 3.0f, kRobotPosition + engine::Vector3{5.0f, 0.0f, 0.0f});
    Robot farAway = MakeRobotWithHealth("FarAway", 3.0f, kRobotPosition + engine::Vector3{40.0f, 0.0f, 0.0f});
    Step(1, kStep);
    ASSERT_EQ(level->EnemyRemainCount(), 3);

    FixedBlast blast(1.0f);
    dying.robot->InteractExplosion(blast, 1.0f);

    EXPECT_TRUE(dying.robot->IsDead());
    EXPECT_EQ(neighbour.robot->CurHealth(), 2.0f);
    EXPECT_EQ(farAway.robot->CurHealth(), 3.0f);
    EXPECT_EQ(level->EnemyRemainCount(), 2);
    // Counts the channels on the manager's object that are playing this very clip; exactly one
    // means the death sound was neither skipped nor doubled.
    int playing = 0;
    for (const engine::AudioSource* channel : sound->gameObject()->GetComponents<engine::AudioSource>()) {
        if (channel->clip == dieSound->clip && channel->IsPlaying()) ++playing;
    }
    EXPECT_EQ(playing, 1);
}

}  // namespace
