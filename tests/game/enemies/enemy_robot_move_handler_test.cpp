#include "tests/game/enemies/enemy_robot_fixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using robot_testing::Robot;

// Every robot stands at height 0 and hovers at 20 with the default cycle: 3 s on the ground, 5 s
// up, 3 s at the top, 5 s down (landing at 16 s), flames out at 15.25 s.
class RobotMoveTest : public robot_testing::RobotFixture {
protected:
    // A kinematic body moved by the tween reaches each value in the physics step after it was
    // written: one frame behind, at most 4 units per second on the linear rise.
    static constexpr float kOneFrameBehind = 4.0f * kStep + 1e-3f;

    // The default cycle's height `t` seconds after the battle started.
    static float CycleHeight(float t) {
        t = std::fmod(t, 16.0f);
        if (t < 3.0f) return 0.0f;
        if (t < 8.0f) return 20.0f * (t - 3.0f) / 5.0f;
        if (t < 11.0f) return 20.0f;
        const float share = (t - 11.0f) / 5.0f;
        return 20.0f - 20.0f * share * share * share * share;
    }

    static bool FlamesOn(const Robot& robot) {
        bool on = true;
        for (const engine::GameObject* flame : robot.flames) on = on && flame->ActiveSelf();
        return on;
    }
    static bool FlamesOff(const Robot& robot) {
        for (const engine::GameObject* flame : robot.flames)
            if (flame->ActiveSelf()) return false;
        return true;
    }
    void RunUntilSinceBattle(float seconds) {
        while (SinceBattle() < seconds - 1e-4f) Step(1, kStep);
    }
};

TEST_F(RobotMoveTest, StaysOnTheGroundUntilTheBattle) {
    StartLevel();
    Robot robot = MakeRobot();

    Run(20.0f);

    EXPECT_EQ(robot.Height(), 0.0f);
    EXPECT_TRUE(FlamesOff(robot));
    EXPECT_FALSE(robot.move->IsMoving());
}

TEST_F(RobotMoveTest, CycleRisesHoversLandsHardAndRepeats) {
    StartLevel();
    Robot robot = MakeRobot();
    EnterBattle();

    struct Checkpoint {
        float at;  // seconds since the battle started
        bool flames;
        bool dust;
        const char* why;
    };
    // Checked a little before and after each mark of the cycle, so the order of the marks shows.
    const Checkpoint checkpoints[] = {
        {2.96f, false, false, "waits on the ground"},
        {3.04f, true, false, "flames light as the rise starts"},
        {5.5f, true, false, "linear rise"},
        {8.04f, true, false, "at the top"},
        {10.96f, true, false, "hovers at the top"},
        {13.5f, true, false, "in-quart descent: slow at first"},
        {15.22f, true, false, "flames still burn just before 85 % of the descent"},
        {15.28f, false, false, "flames out 0.75 s before landing"},
        {15.96f, false, false, "no dust before the landing"},
        {16.04f, false, true, "dust at the landing"},
        {18.96f, false, false, "the next cycle waits on the ground (the dust has settled)"},
        {19.04f, true, false, "and rises again"},
    };
    for (const Checkpoint& point : checkpoints) {
        SCOPED_TRACE(point.why);
        RunUntilSinceBattle(point.at);
        EXPECT_NEAR(robot.Height(), CycleHeight(point.at - kStep), 1e-2f);
        EXPECT_EQ(FlamesOn(robot), point.flames);
        EXPECT_EQ(FlamesOff(robot), !point.flames);
        EXPECT_EQ(robot.dust->IsPlaying(), point.dust);
    }
}

TEST_F(RobotMoveTest, CycleGoesOnAfterALossAndAReviveStartsNoSecondOne) {
    StartLevel();
    Robot robot = MakeRobot();
    EnterBattle();
    Run(2.0f);
    level->SetGameState(Corvane::EGameState::Lose);
    RunUntilSinceBattle(3.04f);
    EXPECT_TRUE(FlamesOn(robot)) << "a lost battle does not stop the cycle";

    level->SetGameState(Corvane::EGameState::Battle);
    RunUntilSinceBattle(8.04f);

    // A second cycle started by the revive would still be on the ground at 3.5 + 3 s.
    EXPECT_NEAR(robot.Height(), 20.0f, kOneFrameBehind);
}

TEST_F(RobotMoveTest, DeathStopsTheCycleAndPutsTheFlamesOut) {
    StartLevel();
    Robot robot = MakeRobot();
    EnterBattle();
    RunUntilSinceBattle(5.0f);
    ASSERT_TRUE(FlamesOn(robot));
    const float height = robot.Height();

    robot.robot->Die();
    Run(3.0f);

    EXPECT_FALSE(robot.move->IsMoving());
    EXPECT_FALSE(robot.move->Enabled());
    EXPECT_TRUE(FlamesOff(robot));
    EXPECT_NEAR(robot.Height(), height, kOneFrameBehind);
}

TEST_F(RobotMoveTest, GroundIsTakenWhereTheRobotStandsWhenEnabled) {
    StartLevel();
    Robot robot = MakeRobot("Robot", {20.0f, 6.0f, 40.0f}, kFacingTank);
    EnterBattle();

    RunUntilSinceBattle(8.04f);
    EXPECT_NEAR(robot.Height(), 20.0f, kOneFrameBehind);
    RunUntilSinceBattle(16.04f);
    EXPECT_NEAR(robot.Height(), 6.0f, 1e-4f);
    EXPECT_EQ(robot.move->DefaultPosY(), 6.0f);
}

}  // namespace
