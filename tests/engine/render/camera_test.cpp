/*
 * Checks how a camera maps world points to pixels and back, on a 1920 by 1080 screen unless a test
 * changes it. Tests pose or reconfigure the fixture's camera, then compare projected points with
 * values worked out from the view angle. Screen points hold pixels in x and y, counted from the
 * lower left, and depth along the camera's forward in z. Matrices, rays and viewport points are
 * held to that same projection, so a changed convention shows up in several tests.
 */
#include "engine/render/camera.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/platform/platform.h"
#include "tests/support/world_fixture.h"

#include <glm/vec4.hpp>

#include <cmath>

namespace {

using engine::Camera;
using engine::Vector3;
using testing_support::WorldFixture;

// Projections of a few units in front of the camera carry float rounding of a few ulps of the
// pixel values (up to about 2000), so a thousandth of a pixel is far above it.
constexpr float kPixelTolerance = 1e-3f;
// tan(30 degrees) in float: the half-height of the 60 degree view at one unit of depth.
const float kTan30 = std::tan(30.0f * engine::Mathf::kDeg2Rad);

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public WorldFixture {
protected:
    // The initialiser runs after the WorldFixture constructor but before SetUp, so Spawn has to
    // work by then.
    Camera* camera = Spawn<Camera>("Camera");
};

TEST_F(CameraTest, DefaultsMatchTheEngine) {
    EXPECT_EQ(camera->FieldOfView(), 60.0f);
    EXPECT_EQ(camera->nearClipPlane, 0.3f);
    EXPECT_EQ(camera->farClipPlane, 1000.0f);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1920.0f / 1080.0f);
}

TEST_F(CameraTest, WorldToScreenPointFromACameraAtTheOrigin) {
    // Half the view's width at depth 10: the half-height 10 * 0.57735 = 5.7735 times the aspect
    // 1.7778 gives about 10.264 units.
    const float halfWidth = 10.0f * kTan30 * (1920.0f / 1080.0f);
    struct Case {
        const char* why;
        Vector3 world;
        Vector3 screen;
    };
    // A world offset scales by 540 / (depth * tan 30) pixels per unit, so one unit up at depth 10
    // adds 540 / 5.7735 = 93.5 and gives y = 633.5. Behind the camera the divisor is negative,
    // which flips the offset: the same unit gives 446.5.
    const Case cases[] = {
        {"on the axis: the screen centre", {0, 0, 10}, {960, 540, 10}},
        {"on the axis far away: still the centre", {0, 0, 900}, {960, 540, 900}},
        {"at the top edge of the 60 degree view", {0, 10 * kTan30, 10}, {960, 1080, 10}},
        {"at the right edge (wider by the aspect)", {halfWidth, 0, 10}, {1920, 540, 10}},
        {"one unit up at depth 10", {0, 1, 10}, {960, 540 + 540 / (10 * kTan30), 10}},
        {"lower left corner", {-halfWidth, -10 * kTan30, 10}, {0, 0, 10}},
        {"behind: negative z, y mirrored through the centre", {0, 1, -10}, {960, 540 - 540 / (10 * kTan30), -10}},
        {"behind and right: x mirrored to the left", {halfWidth, 0, -10}, {0, 540, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, kPixelTolerance);
    }
}

TEST_F(CameraTest, ProjectionFollowsTheTransformPose) {
    auto* pose = camera->transform();
    pose->SetPosition({3, 5, -10});
    pose->LookAt({3, 0, 20});
    // The look target is on the axis, 30 down-range along a tilted forward.
    const Vector3 target(3, 0, 20);
    const Vector3 screen = camera->WorldToScreenPoint(target);
    EXPECT_NEAR(screen.x, 960.0f, kPixelTolerance);
    EXPECT_NEAR(screen.y, 540.0f, kPixelTolerance);
    // An on-axis target's depth equals its full distance: 5 down and 30 along give sqrt(925),
    // about 30.41, not 30.
    EXPECT_NEAR(screen.z, engine::Distance(pose->Position(), target), 1e-4f);

    pose->SetPosition({0, 0, 0});
    pose->SetRotation(engine::Euler(0, 90, 0));  // looking along +X
    ExpectNear(camera->WorldToScreenPoint({10, 0, 0}), {960, 540, 10}, kPixelTolerance);
    EXPECT_GT(camera->WorldToScreenPoint({10, 0, -1}).x, 960.0f)
        << "turned right, the camera has world -Z on its right";
}

TEST_F(CameraTest, NarrowerFieldOfViewMagnifies) {
    camera->SetFieldOfView(30.0f);
    const float tan15 = std::tan(15.0f * engine::Mathf::kDeg2Rad);
    ExpectNear(camera->WorldToScreenPoint({0, 1, 10}), {960, 540 + 540 / (10 * tan15), 10}, kPixelTolerance);

    camera->SetFieldOfView(200.0f);
    EXPECT_EQ(camera->FieldOfView(), 179.0f);
    // The 200 above was clamped to 179. NaN compares false with both limits, so it has to be
    // rejected instead: the value stays 179 and one message is logged.
    camera->SetFieldOfView(std::nanf(""));
    EXPECT_EQ(camera->FieldOfView(), 179.0f);
    EXPECT_EQ(log().Count("Camera field of view must be a number."), 1);
}

TEST_F(CameraTest, ScreenPointsRoundTripThroughTheWorld) {
    camera->transform()->SetPosition({1, 2, 3});
    camera->transform()->SetRotation(engine::Euler(-20, 35, 5));
    // The last point has depth -8, so the inverse must also hold behind the camera, where the
    // picture is mirrored.
    const Vector3 screens[] = {{960, 540, 10}, {0, 0, 0.5f}, {1920, 1080, 250}, {300, 900, 42}, {1500, 100, -8}};
    for (const Vector3& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.x << "," << screen.y << "," << screen.z);
        const Vector3 world = camera->ScreenToWorldPoint(screen);
        // Pixel rounding grows with depth: ulps of world coordinates hundreds of units away.
        ExpectNear(camera->WorldToScreenPoint(world), screen, 5e-3f);

        // The ray ignores the screen point's own depth: its origin sits on the near plane even for
        // the points at 250 and -8.
        const engine::Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_NEAR(engine::Magnitude(ray.direction), 1.0f, 1e-6f);
        EXPECT_NEAR(camera->WorldToScreenPoint(ray.origin).z, camera->nearClipPlane, 1e-5f)
            << "starts on the near plane";
        const Vector3 along = camera->WorldToScreenPoint(ray.GetPoint(20.0f));
        EXPECT_NEAR(along.x, screen.x, 5e-3f);
        EXPECT_NEAR(along.y, screen.y, 5e-3f);
    }
    const engine::Ray centre = camera->ScreenPointToRay({960, 540, 0});
    ExpectNear(centre.direction, camera->transform()->Forward(), 1e-6f);
}

TEST_F(CameraTest, MatricesAgreeWithTheScreenProjection) {
    camera->transform()->SetPosition({-4, 1, 2});
    camera->transform()->SetRotation(engine::Euler(10, -30, 0));
    const Vector3 world(2, 3, 25);
    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera->orthographic = orthographic;
        const glm::vec4 clip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix() * glm::vec4(world, 1.0f);
        const Vector3 screen = camera->WorldToScreenPoint(world);
        // Dividing by w gives -1 to 1 across the screen; halving and adding 0.5 makes that a
        // fraction, and the screen size turns it into pixels.
        EXPECT_NEAR((clip.x / clip.w * 0.5f + 0.5f) * 1920.0f, screen.x, kPixelTolerance);
        EXPECT_NEAR((clip.y / clip.w * 0.5f + 0.5f) * 1080.0f, screen.y, kPixelTolerance);
        const Vector3 local(camera->WorldToCameraMatrix() * glm::vec4(world, 1.0f));
        EXPECT_NEAR(local.z, screen.z, 1e-5f) << "camera space looks along +Z";
        ExpectNear(Vector3(camera->CameraToWorldMatrix() * glm::vec4(local, 1.0f)), world, 1e-5f);
    }
}

TEST_F(CameraTest, OrthographicViewIgnoresDepth) {
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    ExpectNear(camera->WorldToScreenPoint({0, 5, 3}), {960, 1080, 3}, kPixelTolerance);
    ExpectNear(camera->WorldToScreenPoint({0, 5, 300}), {960, 1080, 300}, kPixelTolerance);
    // Orthographic rays are parallel, so the pixel moves the origin rather than the direction: the
    // top centre pixel starts at y = 5, on the near plane at z = 0.3.
    const engine::Ray ray = camera->ScreenPointToRay({960, 1080, 0});
    ExpectNear(ray.direction, {0, 0, 1}, 1e-6f);
    ExpectNear(ray.origin, {0, 5, 0.3f}, 1e-5f);
}

TEST_F(CameraTest, ViewportIsTheScreenInFractionsAndFollowsTheScreenSize) {
    ExpectNear(camera->WorldToViewportPoint({0, 10 * kTan30, 10}), {0.5f, 1.0f, 10}, 1e-6f);
    ExpectNear(camera->ViewportToScreenPoint({0.25f, 0.75f, 7}), {480, 810, 7}, 0.0f);

    // The auto variable is a copy, so the new size has no effect until SetSettings hands it back.
    // In portrait the aspect is 0.5625, which shrinks the half-width at depth 10 to about 3.248
    // units.
    auto settings = world().System<engine::Platform>().Settings();
    settings.screenWidth = 1080;
    settings.screenHeight = 1920;
    world().System<engine::Platform>().SetSettings(settings);
    EXPECT_FLOAT_EQ(camera->Aspect(), 1080.0f / 1920.0f);
    ExpectNear(camera->WorldToScreenPoint({10 * kTan30 * (1080.0f / 1920.0f), 0, 10}), {1080, 960, 10},
               kPixelTolerance);
}

TEST_F(CameraTest, PointInTheCameraPlaneLandsFarOffScreenNotAtInfinity) {
    // Depth is exactly 0 here, so a plain perspective divide would give infinity. The result has
    // to stay finite yet huge, with z still reported as exactly 0.
    const Vector3 screen = camera->WorldToScreenPoint({1, 0, 0});
    EXPECT_TRUE(std::isfinite(screen.x));
    EXPECT_GT(screen.x, 1e6f);
    EXPECT_EQ(screen.z, 0.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr) << "untagged";
    // The disabled and inactive cameras are spawned ahead of the eligible one, so a lookup that
    // left out either check would return the wrong camera.
    auto* disabled = Spawn<Camera>("Disabled");
    disabled->gameObject()->SetTag("MainCamera");
    disabled->SetEnabled(false);
    auto* inactive = Spawn<Camera>("Inactive");
    inactive->gameObject()->SetTag("MainCamera");
    inactive->gameObject()->SetActive(false);
    auto* main = Spawn<Camera>("Main");
    main->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), main);

    // Enabled last but spawned first, it takes over from main: the order of enabling doesn't
    // decide.
    disabled->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), disabled);
}

TEST_F(CameraTest, RenderOffsetMovesOnlyThePicture) {
    camera->transform()->SetPosition({0, 2, 0});
    camera->transform()->SetRotation(engine::Euler(0, 90, 0));
    const Vector3 before = camera->WorldToScreenPoint({10, 3, 1});

    // Offset and rotation apply in the camera's own space: the 5 degree pitch goes on inside the
    // 90 degree yaw, giving Euler(5, 90, 0). The transform and the projection must ignore both,
    // hence the exact comparisons below.
    camera->SetRenderOffset({0, 0, -1}, engine::Euler(5, 0, 0));

    // One unit back along the camera's own forward (+X).
    ExpectNear(camera->RenderPosition(), {-1, 2, 0}, 1e-6f);
    EXPECT_NEAR(engine::Angle(camera->RenderRotation(), engine::Euler(5, 90, 0)), 0.0f, 0.05f);
    EXPECT_EQ(camera->transform()->Position(), Vector3(0, 2, 0));
    EXPECT_EQ(camera->WorldToScreenPoint({10, 3, 1}), before);
}

}  // namespace
