/*
 * Checks whether a renderer's bounding box lies in a camera's view volume. One camera and one unit
 * cube are moved through positions inside, outside and across the limits of the view, and a last
 * test shows that switching either component off does not matter.
 */
#include "framework/core/renderer_extension.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/world_fixture.h"

namespace {

using engine::Vector3;
using Mosskit::RendererExtension;

class RendererExtensionTest : public testing_support::WorldFixture {
protected:
    // A 60 degree camera at the origin over the 16:9 screen: at depth 10 the view reaches
    // 10.26 sideways and 5.77 up.
    engine::Camera* camera = Spawn<engine::Camera>("Camera");
    engine::MeshRenderer* box = Spawn<engine::MeshRenderer>("Box");  // a unit cube
};

TEST_F(RendererExtensionTest, TheBoxIsTestedAgainstTheViewVolume) {
    struct Case {
        const char* why;
        float cameraYaw;
        Vector3 boxPosition;
        bool expected;
    } cases[] = {
        {"straight ahead", 0, {0, 0, 10}, true},
        {"behind the camera", 0, {0, 0, -10}, false},
        {"beside the view", 0, {20, 0, 10}, false},
        {"across the right edge", 0, {10.5f, 0, 10}, true},
        {"above the top edge", 0, {0, 7, 10}, false},
        {"beyond the far plane", 0, {0, 0, 1001}, false},
        {"behind, with the camera turned round", 180, {0, 0, -10}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        camera->transform()->SetEulerAngles({0, c.cameraYaw, 0});
        box->transform()->SetPosition(c.boxPosition);
        EXPECT_EQ(RendererExtension::IsVisibleFromCamera(*box, *camera), c.expected);
    }
}

TEST_F(RendererExtensionTest, OnlyTheBoxCountsNotWhetherRendererOrCameraIsOn) {
    box->transform()->SetPosition({0, 0, 10});
    box->SetEnabled(false);
    camera->SetEnabled(false);
    EXPECT_TRUE(RendererExtension::IsVisibleFromCamera(*box, *camera));
    // The renderer's own visibility answers differently in the same state, so the two checks are
    // not interchangeable.
    EXPECT_FALSE(box->IsVisible());
}

}  // namespace
