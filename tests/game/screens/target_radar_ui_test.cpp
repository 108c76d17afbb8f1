#include "game/screens/target_radar_ui.h"

#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "framework/pool/pool.h"
#include "game/player/camera_controller.h"
#include "tests/game/screens/level_screen_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class TargetRadarTest : public screen_testing::LevelScreenFixture {
protected:
    TargetRadarTest() {
        Profile().SetTutorialState(Corvane::ETutorialState::Complete);
        Fire();
        EXPECT_EQ(Level().GameState(), Corvane::EGameState::Battle);
        // Clear of the shell's blast, back in cover with the camera at rest.
        EXPECT_TRUE(StepUntil([&] { return Tank().State() == Corvane::PlayerTank::EState::Cover; }, 600));
        StepSeconds(1.0f);
    }

    engine::Camera& AimCamera() { return *Corvane::CameraController::I()->Camera(); }
    // The arrow serving `enemy`: the pool hands arrows out in the level's enemy order.
    Corvane::TargetArrowUI* ArrowOf(size_t enemy) {
        auto* pool = Find("MainMenu/BattleGroup/TargetRadar/ArrowPool")->GetComponent<Mosskit::Pool>();
        return pool->ActiveObjects().at(enemy)->GetComponent<Corvane::TargetArrowUI>();
    }
    float AlphaOf(Corvane::TargetArrowUI* arrow) { return arrow->_canvasGroup->Alpha(); }
    // Puts the enemy's body, held still, so that its centre is at `local` in the aim camera's frame,
    // then lets the arrows look.
    void PlaceEnemy(size_t index, engine::Vector3 local) {
        Corvane::BaseEnemy* enemy = Enemy(index);
        engine::Rigidbody* body = enemy->MainRb();
        body->SetIsKinematic(true);
        body->SetPosition(AimCamera().transform()->TransformPoint(local) - body->CenterOfMass());
        Step();
    }
    // Places the enemy `pixels` to the right of the aim centre on screen, 30 units ahead.
    void PlaceOnScreen(size_t index, float pixels) {
        const engine::Vector3 world = AimCamera().ScreenToWorldPoint({960.0f + pixels, 540.0f, 30.0f});
        PlaceEnemy(index, AimCamera().transform()->InverseTransformPoint(world));
    }
};

TEST_F(TargetRadarTest, AnArrowFadesInBetween375And450PixelsFromTheAimCentre) {
    const struct {
        float pixels;
        float alpha;
    } cases[] = {{0.0f, 0.0f},   {370.0f, 0.0f}, {400.0f, 25.0f / 75.00003f}, {440.0f, 65.0f / 75.00003f},
                 {455.0f, 1.0f}, {900.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        PlaceOnScreen(0, c.pixels);
        // The round trip through the camera moves the point by well under a thousandth of a pixel.
        EXPECT_NEAR(AlphaOf(ArrowOf(0)), c.alpha, 2e-5f);
    }
}

TEST_F(TargetRadarTest, AnArrowTurnsTowardItsEnemyAroundTheAimCentreAlsoBehindTheCamera) {
    const struct {
        engine::Vector3 local;
        float degrees;  // read back in [0, 360)
        const char* why;
    } cases[] = {
        {{40.0f, 0.0f, 30.0f}, 0.0f, "right"},
        {{0.0f, 40.0f, 30.0f}, 90.0f, "above"},
        {{-40.0f, 0.0f, 30.0f}, 180.0f, "left"},
        {{0.0f, -40.0f, -30.0f}, 270.0f, "below, behind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        PlaceEnemy(0, c.local);
        ASSERT_EQ(AlphaOf(ArrowOf(0)), 1.0f);
        EXPECT_NEAR(ArrowOf(0)->transform()->LocalEulerAngles().z, c.degrees, 1e-3f);
    }
}

TEST_F(TargetRadarTest, AnEnemyInTheCamerasPlaneGivesNoArrow) {
    PlaceOnScreen(0, 900.0f);
    ASSERT_EQ(AlphaOf(ArrowOf(0)), 1.0f);
    PlaceEnemy(0, {40.0f, 0.0f, 0.0f});
    EXPECT_EQ(AlphaOf(ArrowOf(0)), 0.0f);
}

TEST_F(TargetRadarTest, AnEnemyDestroyedWithoutDyingLeavesItsArrowBlank) {
    PlaceOnScreen(0, 900.0f);
    Corvane::TargetArrowUI* arrow = ArrowOf(0);
    engine::Destroy(Enemy(0)->gameObject());
    Step(2);
    EXPECT_EQ(AlphaOf(arrow), 0.0f);
}

}  // namespace
