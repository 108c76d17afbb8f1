/*
 * Checks what a shake request sets off on a rig built from its template: which camera preset and
 * haptic are asked for, what an undefined value does, and which camera pose moves. Requests are
 * read back from the current CameraShake and HapticsPlayer, which keep them between calls, so the
 * table test empties both before each case.
 */
#include "engine/sdk/camera_shake.h"

#include "engine/sdk/camera_shaker.h"
#include "engine/sdk/haptics_player.h"
#include "framework/audio/vibration_manager.h"
#include "tests/game/player/camera_rig_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace corvane_testing {
namespace {

using Corvane::EShakeType;
using engine::CameraShakePreset;
using engine::HapticPreset;

class CameraShakeTest : public CameraRigFixture {
protected:
    CameraShakeTest() { Spawn<Mosskit::VibrationManager>("VibrationManager"); }
};

TEST_F(CameraShakeTest, RigIsTheMainCameraBelowTheOperator) {
    EXPECT_EQ(Corvane::CameraController::I(), &Controller());
    EXPECT_EQ(engine::Camera::Main(), &Camera());
    EXPECT_EQ(CameraPosition().Parent(), &Operator());
    EXPECT_EQ(CameraPosition().LocalPosition().z, -6.0f);
    EXPECT_EQ(Camera().FieldOfView(), 60.0f);
    EXPECT_NE(Camera().gameObject()->GetComponent<engine::CameraShaker>(), nullptr);
}

TEST_F(CameraShakeTest, EachTypePlaysItsPreset) {
    struct Case {
        EShakeType type;
        std::vector<CameraShakePreset> presets;
        std::vector<HapticPreset> haptics;
    } cases[] = {
        {EShakeType::None, {}, {}},
        {EShakeType::PlayerTankShoot, {CameraShakePreset::Recoil}, {HapticPreset::LightImpact}},
        {EShakeType::Explosion, {CameraShakePreset::Explosion}, {}},
        {EShakeType::EnemyCannonBulletHit, {CameraShakePreset::Impact}, {}},
    };
    auto& shake = engine::CameraShake::Current();
    auto& haptics = engine::HapticsPlayer::Current();
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        // Without the clearing, the Explosion case would still see the Recoil and the haptic of
        // the shot before it.
        shake.ClearRequests();
        haptics.ClearPlayed();
        Controller().Shake(c.type);
        EXPECT_EQ(shake.Requests(), c.presets);
        EXPECT_EQ(haptics.Played(), c.haptics);
    }
}

TEST_F(CameraShakeTest, UndefinedTypeLogsAndShakesNothing) {
    // The cast gets a value with no enumerator into Shake; the log has to carry its number.
    Controller().Shake(static_cast<EShakeType>(7));
    EXPECT_TRUE(log().Contains("TODO: 7"));
    EXPECT_TRUE(engine::CameraShake::Current().Requests().empty());
}

TEST_F(CameraShakeTest, ShakeMovesOnlyTheRenderPose) {
    const engine::Vector3 position = Camera().transform()->Position();
    const engine::Quaternion rotation = Camera().transform()->Rotation();
    // PlayerTankShoot is left out because its kick moves and tilts the camera's parent, and with
    // it the transform compared below.
    Controller().Shake(EShakeType::Explosion);
    Controller().Shake(EShakeType::EnemyCannonBulletHit);
    Step(5);

    EXPECT_NE(Camera().RenderOffsetPosition(), engine::Vectors::zero);
    // Compared exactly: the pose that gameplay reads must not take on even a rounding error from
    // the shake.
    EXPECT_EQ(Camera().transform()->Position(), position);
    EXPECT_EQ(Camera().transform()->Rotation(), rotation);
}

}  // namespace
}  // namespace corvane_testing
