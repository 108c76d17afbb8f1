#include "engine/math/quaternion.h"
#include "tests/game/player/camera_rig_fixture.h"

#include <gtest/gtest.h>

namespace corvane_testing {
namespace {

using Corvane::EShakeType;

class CameraZoomTest : public CameraRigFixture {
protected:
    float PosZ() { return CameraPosition().LocalPosition().z; }
    void ZoomInFully() {
        Controller().ZoomIn(nullptr);
        StepSeconds(Corvane::CameraController::kZoomDuration);
    }
};

TEST_F(CameraZoomTest, ZoomInReachesExactlyZoomedValuesAt033SecondsThenRunsAction) {
    int done = 0;
    Controller().ZoomIn([&done] { ++done; });

    Step(19);  // 0.3167 s
    EXPECT_EQ(done, 0);
    EXPECT_GT(Camera().FieldOfView(), 30.0f);
    EXPECT_LT(Camera().FieldOfView(), 60.0f);

    Step();  // 0.3333 s
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Camera().FieldOfView(), 30.0f);
    EXPECT_EQ(PosZ(), 1.0f);
}

TEST_F(CameraZoomTest, ZoomOutReturnsExactlyToNormalValues) {
    ZoomInFully();
    int done = 0;
    Controller().ZoomOut([&done] { ++done; });
    StepSeconds(Corvane::CameraController::kZoomDuration);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Camera().FieldOfView(), 60.0f);
    EXPECT_EQ(PosZ(), -6.0f);
}

TEST_F(CameraZoomTest, ZoomOutDuringZoomInKillsItWithoutItsAction) {
    int zoomedIn = 0;
    int zoomedOut = 0;
    Controller().ZoomIn([&zoomedIn] { ++zoomedIn; });
    Step(10);
    Controller().ZoomOut([&zoomedOut] { ++zoomedOut; });
    StepSeconds(1.0f);

    EXPECT_EQ(zoomedIn, 0);
    EXPECT_EQ(zoomedOut, 1);
    EXPECT_EQ(Camera().FieldOfView(), 60.0f);
    EXPECT_EQ(PosZ(), -6.0f);
}

TEST_F(CameraZoomTest, KickEndsOnZoomedPositionWithNoTilt) {
    // 0.15 s out (back by 1, tilted -5 degrees about X), 0.15 s back to the zoomed Z.
    struct Case {
        const char* why;
        bool zoomed;
        float secondShotAfter;  // seconds after the first; negative: one shot
    } cases[] = {
        {"one shot zoomed in", true, -1.0f},
        {"second shot 0.1 s later restarts from where the first left it", true, 0.1f},
        {"a shot in the normal view still ends on the zoomed Z", false, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CameraPosition().SetLocalPosition({0.0f, 0.0f, -6.0f});
        if (c.zoomed) ZoomInFully();
        Controller().Shake(EShakeType::PlayerTankShoot);
        if (c.secondShotAfter >= 0.0f) {
            StepSeconds(c.secondShotAfter);
            Controller().Shake(EShakeType::PlayerTankShoot);
        }
        const float startZ = PosZ();

        StepSeconds(Corvane::CameraController::kPushBackHalfDuration);
        // The nested tweens' ends are exact; the frame that crosses 0.15 s may already have begun
        // the way back, by at most a frame of an in-quad start.
        EXPECT_NEAR(PosZ(), startZ - 1.0f, 0.01f);
        EXPECT_NEAR(CameraPosition().LocalEulerAngles().x, 355.0f, 0.01f);

        StepSeconds(Corvane::CameraController::kPushBackHalfDuration);
        EXPECT_EQ(PosZ(), 1.0f);
        EXPECT_EQ(CameraPosition().LocalRotation(), engine::QuaternionIdentity());
    }
}

TEST_F(CameraZoomTest, KickTiltsTheCameraGameplayPose) {
    ZoomInFully();
    const engine::Vector3 before = Camera().transform()->Forward();
    Controller().Shake(EShakeType::PlayerTankShoot);
    StepSeconds(Corvane::CameraController::kPushBackHalfDuration);
    // Shots read the camera's transform, so a shot during the kick leaves 5 degrees higher.
    EXPECT_NEAR(engine::Angle(before, Camera().transform()->Forward()), 5.0f, 0.01f);
    EXPECT_GT(Camera().transform()->Forward().y, before.y);
}

}  // namespace
}  // namespace corvane_testing

namespace corvane_testing {
namespace {

using UnwiredCameraTest = testing_support::WorldFixture;

TEST_F(UnwiredCameraTest, ControllerWithoutRigLogsAndStillCompletesZoom) {
    auto* controller = Spawn<Corvane::CameraController>("CameraRig");
    Step();
    EXPECT_EQ(log().CountContaining("The aim camera has no operator to turn"), 1);
    EXPECT_EQ(log().CountContaining("The aim camera has no camera"), 1);

    int done = 0;
    controller->HandleAiming();
    controller->Shake(Corvane::EShakeType::PlayerTankShoot);
    controller->ZoomIn([&done] { ++done; });
    Step();
    EXPECT_EQ(done, 1);  // an empty zoom completes at once, so the tank is not left rising
}

}  // namespace
}  // namespace corvane_testing
