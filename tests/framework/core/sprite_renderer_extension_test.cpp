/*
 * Checks that FitCamera scales a sprite to fill a camera's view, that it leaves the scale alone
 * when it cannot fit the sprite, and that SetAlpha changes nothing but the alpha. The scene is one
 * camera and one sprite, 10 units apart along z. The cases vary the projection and the screen
 * size, from which the view's aspect follows. A fit is judged twice: by the scale, and by where
 * the sprite's corners land in the view.
 */
#include "framework/core/sprite_renderer_extension.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/world_fixture.h"

namespace {

using engine::Vector3;
using Mosskit::SpriteRendererExtension;

class SpriteRendererExtensionTest : public testing_support::WorldFixture {
protected:
    SpriteRendererExtensionTest() {
        camera->transform()->SetPosition({0, 0, -10});
        // This is the size before scaling, so the expected scales divide the view's width by 4 and
        // its height by 2.
        sprite->SetSize({4, 2});
    }
    void SetScreen(int width, int height) {
        // The settings are copied, changed and written back as a whole, which keeps the values
        // that are not named here.
        auto settings = world().System<engine::Platform>().Settings();
        settings.screenWidth = width;
        settings.screenHeight = height;
        world().System<engine::Platform>().SetSettings(settings);
    }
    // Both objects are spawned after the base fixture is built and before the constructor body,
    // which already uses them. The name "Background" comes back as the prefix of the warnings.
    engine::Camera* camera = Spawn<engine::Camera>("Camera");
    engine::SpriteRenderer* sprite = Spawn<engine::SpriteRenderer>("Background");
};

TEST_F(SpriteRendererExtensionTest, FitCameraMakesTheSpriteCoverTheWholeView) {
    struct Case {
        const char* why;
        bool orthographic;
        int screenWidth, screenHeight;
        Vector3 expectedScale;
    } cases[] = {
        // Orthographic size 5: the view is 10 high and 10 * aspect wide.
        {"orthographic, landscape", true, 1920, 1080, {10 * 16.0f / 9 / 4, 10.0f / 2, 1}},
        {"orthographic, portrait", true, 1080, 1920, {10 * 9.0f / 16 / 4, 10.0f / 2, 1}},
        // 60 degrees at distance 10: the view is 20 tan 30 = 11.547 high.
        {"perspective, landscape", false, 1920, 1080, {11.547005f * 16 / 9 / 4, 11.547005f / 2, 1}},
        {"perspective, portrait", false, 1080, 1920, {11.547005f * 9 / 16 / 4, 11.547005f / 2, 1}},
    };
    // In orthographic landscape the view is 10 * 16 / 9 = 17.78 wide, so the scale is 17.78 / 4 =
    // 4.44 across and 10 / 2 = 5 up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        camera->orthographic = c.orthographic;
        SetScreen(c.screenWidth, c.screenHeight);
        // Starting from 3 on each axis shows that the old scale does not enter the result and that
        // z is set to 1.
        sprite->transform()->SetLocalScale({3, 3, 3});
        SpriteRendererExtension::FitCamera(*sprite, *camera);
        const Vector3 scale = sprite->transform()->LocalScale();
        EXPECT_NEAR(scale.x, c.expectedScale.x, 1e-4f);
        EXPECT_NEAR(scale.y, c.expectedScale.y, 1e-4f);
        EXPECT_EQ(scale.z, 1.0f);
        // The sprite's corners land on the screen's corners.
        const engine::Bounds bounds = sprite->Bounds();
        // Viewport coordinates run from 0 to 1 over the view, so the lower corner has to give (0,
        // 0) and the upper one (1, 1).
        const Vector3 low = camera->WorldToViewportPoint(bounds.Min());
        const Vector3 high = camera->WorldToViewportPoint(bounds.Max());
        EXPECT_NEAR(low.x, 0.0f, 1e-5f);
        EXPECT_NEAR(low.y, 0.0f, 1e-5f);
        EXPECT_NEAR(high.x, 1.0f, 1e-5f);
        EXPECT_NEAR(high.y, 1.0f, 1e-5f);
    }
}

TEST_F(SpriteRendererExtensionTest, FitCameraLeavesASpriteItCannotFit) {
    struct Case {
        const char* why;
        engine::Vector2 size;
        float spriteZ;
        const char* warning;
    } cases[] = {
        {"behind the camera", {4, 2}, -20, "FitCamera: the sprite is not in front of the camera"},
        {"in the camera's plane", {4, 2}, -10, "FitCamera: the sprite is not in front of the camera"},
        {"without width", {0, 2}, 0, "FitCamera: the sprite has no area"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        log().Clear();
        sprite->SetSize(c.size);
        // The camera is at z = -10, so -20 lies behind it and -10 leaves no distance at all. The
        // last case uses 0, a good distance, so that its missing width alone stops the fit.
        sprite->transform()->SetPosition({0, 0, c.spriteZ});
        sprite->transform()->SetLocalScale({3, 3, 3});
        SpriteRendererExtension::FitCamera(*sprite, *camera);
        // The scale set above has to survive, whichever check stopped the fit.
        EXPECT_EQ(sprite->transform()->LocalScale(), Vector3(3, 3, 3));
        EXPECT_EQ(log().Count("[Background] " + std::string(c.warning)), 1);
    }
}

TEST_F(SpriteRendererExtensionTest, SetAlphaKeepsTheColour) {
    // The three colour channels differ, so a mix-up between them would show.
    sprite->color = {0.2f, 0.4f, 0.6f, 1.0f};
    SpriteRendererExtension::SetAlpha(*sprite, 0.25f);
    EXPECT_EQ(sprite->color, engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
}

}  // namespace
