/*
 * Spawns the robot from its template into a running level, lets it fight for a fixed stretch and
 * judges the fight by the hit events the fixture records and by the robot's own height and health.
 */
#include "game/enemies/enemy_robot_templates.h"

#include "engine/physics/rigidbody.h"
#include "game/enemies/enemy_robot.h"
#include "tests/game/enemies/enemy_robot_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class EnemyRobotTemplateTest : public robot_testing::RobotFixture {
protected:
    int HitsBy(const std::string& attacker) const {
        // Matches the whole event string, so a longer name that merely starts with the attacker's
        // is not counted.
        return static_cast<int>(std::count(events.begin(), events.end(), "hit " + attacker));
    }
};

TEST_F(EnemyRobotTemplateTest, HoversAndHitsTheExposedTankWithMiniGunAndRockets) {
    StartLevel();
    auto* robot =
        SpawnEnemy<Corvane::EnemyRobot>(Corvane::kEnemyRobotTemplatePath, kRobotPosition, kFacingTank, {{"health", 2}});
    ASSERT_NE(robot, nullptr);
    ASSERT_NE(robot->MainRb(), nullptr);
    EXPECT_TRUE(robot->MainRb()->IsKinematic());
    tank->ChangeToAttack();
    EnterBattle();

    Run(8.1f);

    EXPECT_GT(HitsBy("MiniGunFirePoint"), 3);
    // Rocket hits are recorded under the robot's own name, minigun hits under the fire point's.
    EXPECT_GE(HitsBy(robot->gameObject()->Name()), 2) << "at least one rocket pair";
    EXPECT_NEAR(robot->MainRb()->Position().y, 20.0f, 1e-3f) << "at the top of its hover";
    EXPECT_EQ(robot->CurHealth(), 2.0f);
}

}  // namespace
