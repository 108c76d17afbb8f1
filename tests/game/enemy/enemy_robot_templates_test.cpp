/*
 * Places the robot from its shipped template in front of the player's tank and lets a real battle
 * run. Hits are read from the event list of the base fixture and told apart by the attacker's
 * name.
 */
#include "game/enemy/enemy_robot_templates.h"

#include "engine/content/resources.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/enemy/enemy_robot.h"
#include "tests/game/player/player_tank_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The robot of the content, placed 40 units ahead of the player's tank and facing it.
class EnemyRobotTemplateTest : public player_testing::PlayerTankFixture {
protected:
    EnemyRobotTemplateTest() {
        engine::Physics::SetGravity({0.0f, 0.0f, 0.0f});
        // Has to come before PlaceRobot, which loads the template by its path.
        Corvane::RegisterEnemyRobotTemplates();
    }

    Corvane::EnemyRobot* PlaceRobot(const nlohmann::json& params = nlohmann::json::object()) {
        engine::GameObject* copy =
            engine::Instantiate(*engine::Resources::LoadTemplate(Corvane::kEnemyRobotTemplatePath), nullptr, params);
        copy->transform()->SetPositionAndRotation({20.0f, 0.0f, 40.0f}, engine::Euler({0.0f, 180.0f, 0.0f}));
        return copy->GetComponent<Corvane::EnemyRobot>();
    }

    // Matches whole entries, so "hit Rocket" would not count for an attacker named "Rocket1".
    int HitsBy(const std::string& attacker) const {
        return static_cast<int>(std::count(events.begin(), events.end(), "hit " + attacker));
    }
};

TEST_F(EnemyRobotTemplateTest, HoversAndHitsTheExposedTankWithMiniGunAndRockets) {
    StartLevel();
    Corvane::EnemyRobot* robot = PlaceRobot({{"health", 2}});
    ASSERT_NE(robot, nullptr);
    ASSERT_NE(robot->MainRb(), nullptr);
    EXPECT_TRUE(robot->MainRb()->IsKinematic());
    // Brings the tank into its attack state, exposed to fire, before the battle begins.
    tank->ChangeToAttack();
    level->Battle();

    // 405 frames of 0.02 s.
    StepSeconds(8.1f, 0.02f);

    // Mini gun hits carry the name of the fire point, rocket hits that of the robot's object.
    EXPECT_GT(HitsBy("MiniGunFirePoint"), 3);
    EXPECT_GE(HitsBy(robot->gameObject()->Name()), 2) << "at least one rocket pair";
    EXPECT_NEAR(robot->MainRb()->Position().y, 20.0f, 1e-3f) << "at the top of its hover";
    // Equal to the starting 2, so the robot's own rockets did it no harm.
    EXPECT_EQ(robot->CurHealth(), 2.0f);
}

}  // namespace
