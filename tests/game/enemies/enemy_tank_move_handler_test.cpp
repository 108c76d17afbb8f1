/*
 * Drives a tank along lists of path points and checks when it starts, how it turns, where it stops
 * and what ends the drive. SpawnMover sets up the handler while its object is inactive and then
 * activates it, which is when the path is checked and the drive may begin. From there the tests
 * advance it in fixed physics steps and read its position, its point index and whether it is
 * enabled or moving. Level states and a fatal blast are the outside events that act on it.
 */
#include "game/enemies/enemy_tank_move_handler.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/game/enemies/enemy_fixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using Corvane::EGameState;
using Corvane::EMoveType;
using Corvane::EnemyTankMoveHandler;

// A tank named "Mover" on a kinematic body at the origin facing +Z, driven at the handler's
// defaults (5 units and 30 degrees per second), stepped one physics step per frame. Path points
// are objects of their own; a missing one is none.
class EnemyTankMoveHandlerTest : public enemy_testing::EnemyFixture {
protected:
    static constexpr float kStep = 0.02f;

    // Returns a mover whose path has already been checked: the tests read its log messages and its
    // enabled state straight after this call.
    EnemyTankMoveHandler* SpawnMover(const std::vector<std::optional<engine::Vector3>>& points,
                                     EMoveType moveType = EMoveType::MoveAlways, bool loop = false) {
        engine::GameObject* root = engine::GameObject::Create("Mover");
        // Kept inactive until the move type, loop flag and points are in place; otherwise the
        // handler would wake with an empty path.
        root->SetActive(false);
        root->AddComponent<engine::BoxCollider>();
        root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        root->AddComponent<Corvane::EnemyTank>();
        auto* move = root->AddComponent<EnemyTankMoveHandler>();
        move->_moveType = moveType;
        move->_isLoopPath = loop;
        for (const auto& point : points) {
            if (!point) {
                // A missing point still takes up an entry, so the points after it keep their
                // index.
                move->_pathPoints.emplace_back(nullptr);
                continue;
            }
            engine::Transform* marker = engine::GameObject::Create("Point")->transform();
            marker->SetPosition(*point);
            move->_pathPoints.emplace_back(marker);
        }
        root->SetActive(true);
        return move;
    }

    void StepPhysics(int steps = 1) { Step(steps, kStep); }
    static engine::Vector3 Where(const EnemyTankMoveHandler& move) { return move.transform()->Position(); }
};

TEST_F(EnemyTankMoveHandlerTest, PathWithoutTwoUsableFirstPointsNeverDrives) {
    using Path = std::vector<std::optional<engine::Vector3>>;
    struct Case {
        Path path;
        const char* why;
    };
    const Case cases[] = {
        {{}, "no points"},
        {{engine::Vector3(0.0f, 0.0f, 10.0f)}, "one point"},
        {{std::nullopt, engine::Vector3(0.0f, 0.0f, 10.0f)}, "first missing"},
        {{engine::Vector3(0.0f, 0.0f, 10.0f), std::nullopt}, "second missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The message is the same in every case, so without clearing the log a later case could
        // pass on an earlier one's message.
        log().Clear();
        EnemyTankMoveHandler* move = SpawnMover(c.path);
        EXPECT_FALSE(move->Enabled());
        EXPECT_FALSE(move->IsMoving());
        EXPECT_TRUE(log().Contains("[Mover] The path needs its first two points: the tank does not move"));
        StepPhysics(10);
        // Compared exactly: ten steps at 5 units per second would have carried a driving tank 1
        // unit.
        EXPECT_EQ(Where(*move), engine::Vectors::zero);
        engine::DestroyImmediate(move->gameObject());
    }
}

TEST_F(EnemyTankMoveHandlerTest, MissingPointFurtherOnStopsTheTankAtThePointBeforeIt) {
    // The path is set to loop and has a good point after the gap, yet the tank must neither skip
    // to point 3 nor go back to point 0.
    EnemyTankMoveHandler* move = SpawnMover({engine::Vector3(0.0f, 0.0f, 10.0f), engine::Vector3(0.0f, 0.0f, 20.0f),
                                             std::nullopt, engine::Vector3(0.0f, 0.0f, 30.0f)},
                                            EMoveType::MoveAlways, true);
    EXPECT_TRUE(log().Contains("[Mover] Path point 2 is missing: the tank stops at point 1"));
    ASSERT_TRUE(move->IsMoving());

    // The limit of 1000 steps is 20 seconds, or 100 units at full speed, far more than the 16
    // needed.
    ASSERT_TRUE(StepUntil([&] { return !move->Enabled(); }, 1000, kStep));
    EXPECT_EQ(move->CurPointIndex(), 1);
    EXPECT_NEAR(Where(*move).z, 16.0f, 0.1f);  // one step inside the 4 units of point 1
    StepPhysics(50);
    EXPECT_NEAR(Where(*move).z, 16.0f, 0.1f);
}

TEST_F(EnemyTankMoveHandlerTest, PointWithinFourUnitsAcrossIsReachedWithoutMovingThatStep) {
    // Ten units above, three across: the height does not count.
    EnemyTankMoveHandler* move = SpawnMover({engine::Vector3(0.0f, 10.0f, 3.0f), engine::Vector3(0.0f, 0.0f, 50.0f)});
    // The first step only moves the index from 0 to 1; driving towards the new point begins with
    // the next one.
    StepPhysics();
    EXPECT_EQ(move->CurPointIndex(), 1);
    EXPECT_EQ(Where(*move), engine::Vectors::zero);
    StepPhysics();
    // One step of driving straight ahead: 5 * 0.02 = 0.1 units.
    EXPECT_NEAR(Where(*move).z, 5.0f * kStep, 1e-5f);
}

TEST_F(EnemyTankMoveHandlerTest, PointBehindTurnsOnTheSpotThenDrivesTurningThenStraight) {
    enum class Phase { Spin, DriveTurning, Straight };
    // The tank faces +Z and the point lies exactly behind it, so it has half a turn to make.
    EnemyTankMoveHandler* move = SpawnMover({engine::Vector3(0.0f, 0.0f, -60.0f), engine::Vector3(0.0f, 0.0f, -90.0f)});
    std::vector<Phase> phases;
    for (int i = 0; i < 2000 && move->CurPointIndex() == 0; ++i) {
        const engine::Vector3 position = Where(*move);
        const engine::Quaternion rotation = move->transform()->Rotation();
        StepPhysics();
        if (move->CurPointIndex() != 0) break;  // the step that reaches the point does nothing else
        const bool moved = Where(*move) != position;
        const bool turned = move->transform()->Rotation() != rotation;
        // Turning without moving is a spin, both at once is driving while turning, and moving
        // alone is straight. A step that did neither fails the assertion below, so a stalled tank
        // cannot pass as spinning.
        const Phase phase = !moved ? Phase::Spin : turned ? Phase::DriveTurning : Phase::Straight;
        ASSERT_TRUE(moved || turned);
        // Only changes are stored, so a long run of equal steps becomes a single entry.
        if (phases.empty() || phases.back() != phase) phases.push_back(phase);
    }
    EXPECT_EQ(move->CurPointIndex(), 1);
    // Only the first three phases have a fixed order; small corrections may follow while driving.
    // The count below makes sure that the tank does not stop to spin again.
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases[0], Phase::Spin);
    EXPECT_EQ(phases[1], Phase::DriveTurning);
    EXPECT_EQ(phases[2], Phase::Straight);
    EXPECT_EQ(std::count(phases.begin(), phases.end(), Phase::Spin), 1);
}

TEST_F(EnemyTankMoveHandlerTest, LastPointEndsTheDriveOrLoopsBackToTheFirst) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "one way");
        EnemyTankMoveHandler* move = SpawnMover(
            {engine::Vector3(0.0f, 0.0f, 10.0f), engine::Vector3(0.0f, 0.0f, 20.0f)}, EMoveType::MoveAlways, loop);
        ASSERT_TRUE(StepUntil([&] { return move->CurPointIndex() == 1; }, 1000, kStep));
        // Waits for either ending: a looping path changes the index, a one-way path disables the
        // handler and leaves the index at 1.
        ASSERT_TRUE(StepUntil([&] { return move->CurPointIndex() != 1 || !move->Enabled(); }, 1000, kStep));
        if (loop) {
            EXPECT_EQ(move->CurPointIndex(), 0);
            EXPECT_TRUE(move->IsMoving());
        } else {
            EXPECT_EQ(move->CurPointIndex(), 1);
            EXPECT_FALSE(move->IsMoving());
            const engine::Vector3 stop = Where(*move);
            StepPhysics(50);
            // Exact equality: once the drive is over, the tank must not creep at all.
            EXPECT_EQ(Where(*move), stop);
        }
        engine::DestroyImmediate(move->gameObject());
    }
}

TEST_F(EnemyTankMoveHandlerTest, EachMoveTypeStartsOnItsLevelStateAndKeepsDriving) {
    struct Case {
        EMoveType type;
        bool inNone, inNeutral, inBattle;
    };
    // The columns follow the order in which the test passes through the states. MoveBeforeBattle
    // is still true in battle because a drive that has begun is not ended by the next state.
    const Case cases[] = {
        {EMoveType::MoveBeforeBattle, false, true, true},
        {EMoveType::MoveAfterBattle, false, false, true},
        {EMoveType::MoveAlways, true, true, true},
    };
    const std::vector<std::optional<engine::Vector3>> path = {engine::Vector3(0.0f, 0.0f, 500.0f),
                                                              engine::Vector3(0.0f, 0.0f, 900.0f)};
    std::vector<EnemyTankMoveHandler*> movers;
    for (const Case& c : cases) movers.push_back(SpawnMover(path, c.type));  // no level yet: None
    // The test takes no steps of its own, so each answer has to follow from the activation or the
    // state change itself.
    for (size_t i = 0; i < movers.size(); ++i) EXPECT_EQ(movers[i]->IsMoving(), cases[i].inNone) << i;

    StartLevel();
    for (size_t i = 0; i < movers.size(); ++i) EXPECT_EQ(movers[i]->IsMoving(), cases[i].inNeutral) << i;
    level->Battle();
    for (size_t i = 0; i < movers.size(); ++i) EXPECT_EQ(movers[i]->IsMoving(), cases[i].inBattle) << i;
    level->SetGameState(EGameState::Lose);
    // All three have started by now, and losing the level must not stop any of them.
    for (size_t i = 0; i < movers.size(); ++i) EXPECT_TRUE(movers[i]->IsMoving()) << i;
}

TEST_F(EnemyTankMoveHandlerTest, DeathStopsTheDrive) {
    EnemyTankMoveHandler* move = SpawnMover({engine::Vector3(0.0f, 0.0f, 50.0f), engine::Vector3(0.0f, 0.0f, 90.0f)});
    // Ten steps put the tank well under way, so the blast interrupts a real drive.
    StepPhysics(10);
    enemy_testing::FixedBlast blast(1000.0f);
    move->GetComponent<Corvane::EnemyTank>()->InteractExplosion(blast, 1.0f);
    // Read with no step after the blast: the death itself must switch the handler off.
    EXPECT_FALSE(move->Enabled());
    EXPECT_FALSE(move->IsMoving());
}

}  // namespace
