/*
 * Checks camera shakes on a small rig, from the package that hands a preset to the shakers down to
 * the pose the camera renders with. A shake started on the shaker turns into an offset as frames
 * are stepped, and the camera beneath it adds that offset to its render pose alone. The tests hold
 * the gameplay transform fixed, follow the fade to zero, and cover stopped time, disabling and
 * presets outside the range.
 */
#include "engine/sdk/camera_shake.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/sdk/camera_shaker.h"
#include "tests/support/world_fixture.h"

#include <cmath>
#include <vector>

namespace {

using engine::CameraShake;
using engine::CameraShakePreset;
using engine::CameraShaker;
using engine::Vector3;
using testing_support::WorldFixture;
using Preset = CameraShakePreset;

// A rig as the level has it: a shaker on the rig root, the camera two levels below.
class CameraShakeTest : public WorldFixture {
protected:
    // The root is moved and tilted after its children are attached, so the camera's world pose
    // comes from the whole chain and not from its own local values.
    CameraShakeTest() {
        shaker = Spawn<CameraShaker>("Rig");
        auto* position = engine::GameObject::Create("CameraPosition", shaker->transform());
        position->transform()->SetLocalPosition({0, 0, -6});
        camera = engine::GameObject::Create("Camera", position->transform())->AddComponent<engine::Camera>();
        shaker->transform()->SetPosition({0, 3, 0});
        shaker->transform()->SetRotation(engine::Euler(-20, 10, 0));
    }

    CameraShaker* shaker = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(CameraShakeTest, ShakeAllReachesEveryEnabledShakerAndIsRecorded) {
    auto* second = Spawn<CameraShaker>("Second rig");
    auto* disabled = Spawn<CameraShaker>("Disabled rig");
    disabled->SetEnabled(false);

    auto& package = CameraShake::Current();
    package.ShakeAll(Preset::Explosion);
    package.ShakeAll(Preset::None);
    package.ShakeAll(Preset::Recoil);

    // The package records None as a request, while the shakers below play only the two real
    // presets.
    EXPECT_EQ(package.Requests(), (std::vector<Preset>{Preset::Explosion, Preset::None, Preset::Recoil}));
    EXPECT_EQ(shaker->Played(), (std::vector<Preset>{Preset::Explosion, Preset::Recoil}));
    EXPECT_EQ(second->Played(), shaker->Played());
    EXPECT_TRUE(disabled->Played().empty());
    // No frame has been stepped, so both shakes are still running: a second one joins the first
    // and does not replace it.
    EXPECT_EQ(shaker->ActiveShakeCount(), 2);
}

TEST_F(CameraShakeTest, UnknownPresetIsRefused) {
    // One number goes in through the package and the other straight to the shaker; each path must
    // refuse by itself, warn once and record nothing.
    CameraShake::Current().ShakeAll(static_cast<Preset>(7));
    shaker->Shake(static_cast<Preset>(-1));
    EXPECT_TRUE(CameraShake::Current().Requests().empty());
    EXPECT_TRUE(shaker->Played().empty());
    EXPECT_EQ(log().Messages(engine::LogLevel::Warning),
              (std::vector<std::string>{"Unknown camera shake preset 7", "Unknown camera shake preset -1"}));
}

TEST_F(CameraShakeTest, ShakeOffsetsTheRenderPoseAndNeverTheTransform) {
    auto* pose = camera->transform();
    // Pose and aim are read before the shake starts, as the reference for every frame below.
    const Vector3 position = pose->Position();
    const engine::Quaternion rotation = pose->Rotation();
    const Vector3 target(2, 0, 30);
    const Vector3 aimed = camera->WorldToScreenPoint(target);

    shaker->Shake(Preset::Explosion);
    bool moved = false;
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        // A shake swings through its rest position, so one frame beyond a millimetre-sized
        // threshold is enough; demanding it of each frame would be too strict.
        moved = moved || engine::Distance(camera->RenderPosition(), position) > 1e-3f;
        EXPECT_EQ(pose->Position(), position);
        EXPECT_EQ(pose->Rotation(), rotation);
        EXPECT_EQ(camera->WorldToScreenPoint(target), aimed) << "aiming reads the gameplay pose";
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(camera->RenderOffsetPosition(), shaker->PositionOffset());
}

TEST_F(CameraShakeTest, ShakeFadesToNothingOverThePresetDuration) {
    const auto parameters = CameraShake::Parameters(Preset::Impact);
    // The three position axes swing at most 1, 1 and 0.5 times the amplitude.
    const float reach = parameters.positionAmplitude * 1.5f;
    shaker->Shake(Preset::Impact);

    float elapsed = 0.0f;
    while (shaker->ActiveShakeCount() > 0) {
        Step();
        elapsed += kFrame;
        const float fade = std::max(0.0f, 1.0f - elapsed / parameters.duration);
        // The length of (1, 1, 0.5) is sqrt(2.25) = 1.5, hence the factor in reach. The bound
        // shrinks linearly: halfway through the duration the offset may be at most 0.75 amplitudes
        // long.
        EXPECT_LE(engine::Magnitude(shaker->PositionOffset()), reach * fade + 1e-6f) << "at " << elapsed;
        // Ends the loop if a shake never runs out.
        ASSERT_LT(elapsed, 1.0f);
    }
    // A shake can only end on a frame, so it may miss its duration by up to one frame.
    EXPECT_NEAR(elapsed, parameters.duration, kFrame);
    EXPECT_EQ(shaker->PositionOffset(), Vector3(0.0f));
    EXPECT_EQ(camera->RenderPosition(), camera->transform()->Position());
    EXPECT_EQ(camera->RenderRotation(), engine::Normalize(camera->transform()->Rotation()));
}

TEST_F(CameraShakeTest, ShakeHoldsWhileGameTimeIsStopped) {
    shaker->Shake(Preset::Recoil);
    engine::Time::SetTimeScale(0.0f);
    // Frames keep coming with a time scale of zero, but they must not age the shake.
    StepSeconds(2.0f);
    EXPECT_EQ(shaker->ActiveShakeCount(), 1);
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(CameraShake::Parameters(Preset::Recoil).duration + kFrame);
    EXPECT_EQ(shaker->ActiveShakeCount(), 0);
}

TEST_F(CameraShakeTest, DisablingTheShakerStopsItsShakesAndClearsTheOffset) {
    shaker->Shake(Preset::Explosion);
    Step(5);
    // Without an offset to begin with, the zero checks below would prove nothing.
    ASSERT_NE(camera->RenderOffsetPosition(), Vector3(0.0f));
    shaker->SetEnabled(false);
    // No frame is stepped after disabling: the shakes and the camera's offset must be gone when
    // SetEnabled returns.
    EXPECT_EQ(shaker->ActiveShakeCount(), 0);
    EXPECT_EQ(camera->RenderOffsetPosition(), Vector3(0.0f));
    EXPECT_EQ(camera->RenderOffsetRotation(), engine::QuaternionIdentity());
}

}  // namespace
