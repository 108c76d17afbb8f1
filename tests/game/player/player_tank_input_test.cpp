/*
 * Checks when a drag turns the aim camera and when its release fires a shot, and that a tank whose
 * data cannot be found ignores the same gesture. DragAndRelease plays one whole gesture and leaves
 * in `dragged` whether the controller followed it. The tests then compare the camera's target
 * rotation, the tank's state and the recorded events with what they were before.
 */
#include "tests/game/player/player_tank_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace player_testing {
namespace {

using Corvane::EGameState;
using Corvane::PlayerTank;
using Strings = std::vector<std::string>;

class PlayerTankInputTest : public PlayerTankFixture {
protected:
    // Press, drag 250 px right (5 degrees of yaw), release.
    void DragAndRelease() {
        Press();
        engine::Input::QueuePointerMove(kPointer + engine::Vector2{250.0f, 0.0f});
        Step();
        // Sampled before the release, so it tells whether the controller took up this gesture; a
        // later read would describe the state after it.
        dragged = Controller().IsDragging();
        Release();
    }

    // Nothing reacts to input, the aim button or hits.
    void ExpectInert() {
        EXPECT_EQ(tank->MaxHealth(), 0.0f);
        EXPECT_EQ(tank->BulletRemain(), 0);
        tank->ChangeToAttack();
        // The full rise time passes before the gesture, so a tank that did react would be up and
        // ready to shoot at the release.
        StepSeconds(PlayerTank::CHANGE_TO_ATTACK_DURATION);
        DragAndRelease();
        level->Battle();
        tank->TakeHit(10.0f, nullptr);
        EXPECT_EQ(tank->State(), EState::None);
        EXPECT_EQ(tank->CurHealth(), 0.0f);
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(dragged);
    }

    bool dragged = false;
};

TEST_F(PlayerTankInputTest, DieEffectViewsAndLevelStateBlockAimingAndFiring) {
    StartLevel();
    tank->ChangeToAttack();
    StepSeconds(PlayerTank::CHANGE_TO_ATTACK_DURATION);
    // Taken once the rise is over, so a later difference can only come from a drag that got
    // through a block.
    const engine::Vector3 aim = Controller().TargetRot();
    struct Case {
        const char* why;
        std::function<void()> block;
        std::function<void()> unblock;
    };
    const std::vector<Case> cases = {
        {"death effect shown", [&] { tank->_dieVFX->SetActive(true); }, [&] { tank->_dieVFX->SetActive(false); }},
        {"shop open", [&] { ui->Open("ShopPopup"); }, [&] { ui->Close("ShopPopup"); }},
        {"connection wait shown", [&] { ui->Open("LoadingCircleConnectionMenu"); },
         [&] { ui->Close("LoadingCircleConnectionMenu"); }},
        {"another popup open", [&] { ui->Open("TutorialPopup"); }, [&] { ui->Close("TutorialPopup"); }},
        {"level won", [&] { level->SetGameState(EGameState::Win); }, [&] { level->SetGameState(EGameState::Neutral); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        c.block();
        // Cleared after the block is in place, so events caused by the block itself do not count
        // against the gesture.
        events.clear();

        DragAndRelease();

        EXPECT_FALSE(dragged);
        EXPECT_EQ(Controller().TargetRot(), aim);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(tank->BulletRemain(), 4);
        c.unblock();
    }

    // The same gesture has to work once the blocks are lifted, which shows that the refusals above
    // came from them and not from the setup.
    DragAndRelease();
    EXPECT_TRUE(dragged);
    EXPECT_EQ(tank->State(), EState::Shoot);
}

TEST_F(PlayerTankInputTest, DragTurnsTheCameraFromCoverWhereAReleaseDoesNothing) {
    StartLevel();
    const float yaw = Controller().TargetRot().y;

    DragAndRelease();

    EXPECT_TRUE(dragged);
    EXPECT_NEAR(Controller().TargetRot().y, yaw + 5.0f, 1e-4f);  // 250 px at 0.02 degrees per pixel
    EXPECT_EQ(tank->State(), EState::None);
    EXPECT_TRUE(events.empty());
}

TEST_F(PlayerTankInputTest, TankWithoutItsRowStaysInert) {
    MakeTank();
    // The test table has rows 0 and 1 only. The index is changed before the level starts, because
    // the tank looks up its row on its first frame.
    tank->_tankIndex = 5;
    profile->SetTankIndex(5);  // so the level keeps this tank
    StartLevel();

    EXPECT_GE(log().Count("index out of range: 5"), 1);
    ExpectInert();
}

TEST_F(PlayerTankInputTest, TankWithoutATankTableStaysInert) {
    MakeTank();
    main->_playerTankConfig.reset();
    StartLevel();

    EXPECT_EQ(log().CountContaining("No tank table: the player tank takes no input"), 1);
    ExpectInert();
}

}  // namespace
}  // namespace player_testing
