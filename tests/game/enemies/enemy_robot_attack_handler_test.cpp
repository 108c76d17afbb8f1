/*
 * Checks how the robot's minigun and rocket pairs fire: their timing, aim, damage and what stops
 * them. Each test starts the level, builds a robot whose settings are changed before it wakes,
 * enters battle and runs fixed 0.02 s frames, then filters the recorded launches by weapon. Times
 * are measured from the moment the battle began. Short cooldowns bring a weapon into a short run,
 * while a 100 s cooldown keeps it silent so that the other can be watched alone.
 */
#include "tests/game/enemies/enemy_robot_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using robot_testing::Robot;
using robot_testing::RobotShot;

// Robots facing the player's tank from 40 units, turret 2 units above its aim point: within the
// fire cone from the start.
class RobotAttackTest : public robot_testing::RobotFixture {
protected:
    // Timers fall by whole frames, so a shot may come one frame after its mark.
    static constexpr float kOneFrame = kStep + 1e-4f;

    // The angle between two directions of any length. The clamp matters because rounding can push
    // the dot product of two unit vectors just past 1, where acos gives NaN.
    static float Degrees(const engine::Vector3& a, const engine::Vector3& b) {
        return std::acos(std::clamp(engine::Dot(engine::SafeNormalize(a), engine::SafeNormalize(b)), -1.0f, 1.0f)) *
               57.29578f;
    }
};

TEST_F(RobotAttackTest, FiresOnlyInBattleMiniGunAndRocketPairsOnTheirCooldowns) {
    StartLevel();
    Robot robot = MakeRobot("Robot", kRobotPosition, kFacingTank, [](Robot& parts) {
        parts.attack->_miniGunCooldown = 0.5f;
        parts.attack->_rocketCooldown = 2.0f;
        // With the move handler on, the robot would leave the ground 3 s into the battle, and the
        // muzzle positions compared after the run would no longer match those at launch.
        parts.move->SetEnabled(false);  // the muzzles stay where they are
    });
    Run(3.0f);
    EXPECT_TRUE(robotShots.empty()) << "no fire before the battle";
    EXPECT_TRUE(robot.animator->Enabled());

    EnterBattle();
    EXPECT_FALSE(robot.animator->Enabled()) << "the idle animation stops with the battle";
    // Rockets leave at about 2.02, 2.27, 4.27 and 4.52 s, so 4.6 s takes in exactly two pairs; the
    // next would start near 6.5 s.
    Run(4.6f);

    const std::vector<RobotShot> miniGun = ShotsOf("MiniGun");
    const std::vector<RobotShot> rockets = ShotsOf("Rocket");
    // Fire allowed from the first frame; the timers start at their cooldowns.
    ASSERT_GE(miniGun.size(), 5u);
    EXPECT_NEAR(miniGun[0].time - battleAt, 0.5f + kStep, 2.0f * kOneFrame);
    for (size_t i = 1; i < miniGun.size(); ++i) EXPECT_NEAR(miniGun[i].time - miniGun[i - 1].time, 0.5f, kOneFrame);
    ASSERT_EQ(rockets.size(), 4u);
    EXPECT_NEAR(rockets[0].time - battleAt, 2.0f + kStep, 2.0f * kOneFrame);
    EXPECT_NEAR(rockets[1].time - rockets[0].time, 0.25f, kOneFrame) << "the pair's second rocket";
    EXPECT_NEAR(rockets[2].time - rockets[0].time, 2.25f, kOneFrame) << "cooldown + interval after the first";
    EXPECT_NEAR(rockets[3].time - rockets[2].time, 0.25f, kOneFrame);

    EXPECT_EQ(miniGun[0].owner, "MiniGunFirePoint");
    EXPECT_EQ(miniGun[0].damage, 1.0f);
    EXPECT_NEAR(engine::Distance(miniGun[0].position, robot.attack->_miniGunFirePoint->Position()), 0.0f, 1e-4f);
    EXPECT_EQ(rockets[0].owner, "Robot");
    EXPECT_EQ(rockets[0].damage, 2.0f);
    EXPECT_NEAR(engine::Distance(rockets[0].position, robot.attack->_rocket1FirePoint->Position()), 0.0f, 1e-4f);
    EXPECT_NEAR(engine::Distance(rockets[1].position, robot.attack->_rocket2FirePoint->Position()), 0.0f, 1e-4f);

    level->SetGameState(Corvane::EGameState::Lose);
    const size_t fired = robotShots.size();
    Run(5.0f);
    EXPECT_EQ(robotShots.size(), fired) << "leaving the battle stops fire at once";
}

TEST_F(RobotAttackTest, RocketsOfAPairAimAtFreshTargets) {
    StartLevel();
    Robot robot = MakeRobot("Robot", kRobotPosition, kFacingTank, [](Robot& parts) {
        parts.attack->_miniGunCooldown = 100.0f;
        parts.attack->_rocketCooldown = 0.1f;
    });
    // Draws are used in order: target 1 for the first rocket, 2 for the second. If the pair shared
    // one draw, the second rocket would point at target 1 and fail its angle check.
    random->QueueInt(1);
    random->QueueInt(2);
    EnterBattle();
    Run(0.5f);

    const std::vector<RobotShot> rockets = ShotsOf("Rocket");
    ASSERT_GE(rockets.size(), 2u);
    const auto& hits = tank->_hitTargets;
    EXPECT_LT(Degrees(rockets[0].forward, hits[1]->Position() - rockets[0].position), 0.01f);
    EXPECT_LT(Degrees(rockets[1].forward, hits[2]->Position() - rockets[1].position), 0.01f);
}

TEST_F(RobotAttackTest, TurretTurnedAwayTurnsBeforeItFires) {
    StartLevel();
    // Facing +X: 90 degrees off the tank; at 30 degrees per second it enters the 11.5 degree cone
    // after about 2.6 s.
    Robot robot = MakeRobot("Robot", kRobotPosition, 90.0f, [](Robot& parts) {
        parts.attack->_rotateSpeed = 30.0f;
        // Kept far shorter than the turn, so that the cone and not the timer decides when the
        // first shot comes.
        parts.attack->_miniGunCooldown = 0.1f;
    });
    EnterBattle();
    Run(1.0f);
    EXPECT_TRUE(robotShots.empty());
    EXPECT_GT(Degrees(robot.turret->Forward(), engine::Vectors::right), 25.0f) << "it turns meanwhile";

    Run(3.0f);
    ASSERT_FALSE(robotShots.empty());
    // acos(0.98) is about 11.5 degrees, which leaves 78.5 degrees to turn: about 2.62 s at 30
    // degrees per second.
    const float cone = std::acos(0.98f) * 57.29578f;
    const float expected = (90.0f - cone) / 30.0f;  // the aim point's small pitch only shortens it
    EXPECT_NEAR(robotShots[0].time - battleAt, expected, 0.1f);
}

TEST_F(RobotAttackTest, WeaponDamageGrowsWithTheLevelScale) {
    // Set before the level starts and the robot is built; the damages of 1 and 2 then become 2 and
    // 4.
    profile->SetLevelIndex(10);  // scale 2
    StartLevel();
    Robot robot = MakeRobot("Robot", kRobotPosition, kFacingTank, [](Robot& parts) {
        parts.attack->_miniGunCooldown = 0.2f;
        parts.attack->_rocketCooldown = 0.2f;
    });
    EnterBattle();
    Run(1.0f);

    ASSERT_FALSE(ShotsOf("MiniGun").empty());
    ASSERT_FALSE(ShotsOf("Rocket").empty());
    EXPECT_EQ(ShotsOf("MiniGun")[0].damage, 2.0f);
    EXPECT_EQ(ShotsOf("Rocket")[0].damage, 4.0f);
}

TEST_F(RobotAttackTest, SecondRocketIsDroppedWhenTheRobotDiesFirst) {
    StartLevel();
    Robot robot = MakeRobot("Robot", kRobotPosition, kFacingTank, [](Robot& parts) {
        parts.attack->_miniGunCooldown = 100.0f;
        parts.attack->_rocketCooldown = 0.1f;
    });
    EnterBattle();
    // Stops on the frame of the first rocket, so the death falls inside the 0.25 s gap before the
    // second.
    ASSERT_TRUE(StepUntil([&] { return !ShotsOf("Rocket").empty(); }, 100, kStep));

    robot.robot->Die();
    // Four times the gap within a pair, so a second rocket still pending would have shown up by
    // now.
    Run(1.0f);

    EXPECT_EQ(ShotsOf("Rocket").size(), 1u);
}

}  // namespace
