/*
 * Checks renderer bounds, material slots and visibility. World bounds are the axis-aligned box
 * around the local box once the transform is applied, compared by centre and full size; a skinned
 * renderer takes its root bone's transform when it has one, and a sprite gives a flat rectangle.
 * The visibility test joins bounds with a camera's view, moving one cube around the edges of the
 * view and then disabling the renderer and the camera in turn.
 */
#include "engine/render/renderer.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/world_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Bounds;
using engine::MeshRenderer;
using engine::Vector3;
using testing_support::WorldFixture;

// Corners go through a float rotation matrix: a few ulps of the unit-sized coordinates.
constexpr float kTolerance = 1e-5f;

void ExpectBounds(const Bounds& actual, const Vector3& center, const Vector3& size) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual.center[i], center[i], kTolerance) << "center " << i;
        EXPECT_NEAR(actual.Size()[i], size[i], kTolerance) << "size " << i;
    }
}

class RendererTest : public WorldFixture {};

TEST_F(RendererTest, WorldBoundsHoldTheLocalBoxAsPosed) {
    const float diagonal = std::sqrt(2.0f);
    struct Case {
        const char* why;
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
        Vector3 center;
        Vector3 size;
    };
    // The local box is 2 x 1 x 4 with its centre at (0, 0.5, 0).
    const Case cases[] = {
        {"unposed", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, {0, 0.5f, 0}, {2, 1, 4}},
        {"moved", {10, -2, 3}, {0, 0, 0}, {1, 1, 1}, {10, -1.5f, 3}, {2, 1, 4}},
        {"scaled, centre offset scales too", {0, 0, 0}, {0, 0, 0}, {2, 3, 0.5f}, {0, 1.5f, 0}, {4, 3, 2}},
        {"quarter turn about Y swaps X and Z", {0, 0, 0}, {0, 90, 0}, {1, 1, 1}, {0, 0.5f, 0}, {4, 1, 2}},
        {"eighth turn about Y grows the box",
         {0, 0, 0},
         {0, 45, 0},
         {1, 1, 1},
         {0, 0.5f, 0},
         {3 * diagonal, 1, 3 * diagonal}},
        {"quarter turn about Z lays the centre on -X", {0, 0, 0}, {0, 0, 90}, {1, 1, 1}, {-0.5f, 0, 0}, {1, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto* renderer = Spawn<MeshRenderer>("Crate");
        renderer->SetLocalBounds(Bounds({0, 0.5f, 0}, {2, 1, 4}));
        renderer->transform()->SetPosition(c.position);
        renderer->transform()->SetLocalEulerAngles(c.euler);
        renderer->transform()->SetLocalScale(c.scale);
        // For the 45 degree turn the half sizes 1 and 2 both project onto X and Z: (1 + 2) *
        // 0.7071 = 2.121, doubled to 4.243, which is 3 * sqrt(2). The quarter turn about Z carries
        // the centre from (0, 0.5, 0) to (-0.5, 0, 0) and swaps the X and Y sizes.
        ExpectBounds(renderer->Bounds(), c.center, c.size);
    }
}

TEST_F(RendererTest, ChildBoundsFollowTheParent) {
    auto* parent = engine::GameObject::Create("Tank");
    parent->transform()->SetPosition({5, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    auto* child = engine::GameObject::Create("Hatch", parent->transform());
    child->transform()->SetLocalPosition({0, 1, 0});
    auto* renderer = child->AddComponent<MeshRenderer>();  // default unit cube
    // The parent's scale applies to the child's offset as well as to its cube: 1 * 2 gives y = 2,
    // and the unit cube grows to 2.
    ExpectBounds(renderer->Bounds(), {5, 2, 0}, {2, 2, 2});
}

TEST_F(RendererTest, SkinnedBoundsAreInTheRootBoneSpace) {
    auto* skinned = Spawn<engine::SkinnedMeshRenderer>("Soldier");
    auto* hip = engine::GameObject::Create("Hip", skinned->transform());
    hip->transform()->SetLocalPosition({0, 1, 0});
    skinned->SetLocalBounds(Bounds({0, 0, 0}, {1, 2, 1}));
    // With no root bone the box follows the renderer's own transform, here at the origin.
    ExpectBounds(skinned->Bounds(), {0, 0, 0}, {1, 2, 1});
    skinned->rootBone = hip->transform();
    ExpectBounds(skinned->Bounds(), {0, 1, 0}, {1, 2, 1});
    engine::DestroyImmediate(hip);  // a destroyed bone counts as none
    ExpectBounds(skinned->Bounds(), {0, 0, 0}, {1, 2, 1});
}

TEST_F(RendererTest, SpriteBoundsAreItsFlatRectangle) {
    auto* sprite = Spawn<engine::SpriteRenderer>("Backdrop");
    ExpectBounds(sprite->Bounds(), {0, 0, 0}, {1, 1, 0});
    sprite->SetSize({16, 9});
    sprite->transform()->SetPosition({0, 0, 50});
    ExpectBounds(sprite->Bounds(), {0, 0, 50}, {16, 9, 0});
}

TEST_F(RendererTest, SharedMaterialIsTheFirstSlot) {
    auto* renderer = Spawn<MeshRenderer>("Body");
    EXPECT_EQ(renderer->SharedMaterialName(), "");
    // Setting a name on an empty list has to create the slot; with two slots it replaces the first
    // and leaves the second.
    renderer->SetSharedMaterialName("Materials/Paint_Desert");
    EXPECT_EQ(renderer->SharedMaterialNames(), (std::vector<std::string>{"Materials/Paint_Desert"}));
    renderer->SetSharedMaterialNames({"Materials/Body", "Materials/Tracks"});
    renderer->SetSharedMaterialName("Materials/Burnt");
    EXPECT_EQ(renderer->SharedMaterialNames(), (std::vector<std::string>{"Materials/Burnt", "Materials/Tracks"}));
}

TEST_F(RendererTest, VisibleInsideAnEnabledCameraView) {
    auto* renderer = Spawn<MeshRenderer>("Target");
    renderer->transform()->SetPosition({0, 0, 10});
    EXPECT_FALSE(renderer->IsVisible()) << "no camera";

    auto* camera = Spawn<engine::Camera>("Camera");
    struct Case {
        const char* why;
        Vector3 position;
        bool visible;
    };
    // The cube reaches 0.5 from its position. At z = 1001 its nearest face is at 1000.5, past the
    // far plane of 1000; at 1000.4 it is at 999.9. Sideways, the view ends at x = 10.26 at depth
    // 10 and 10.78 at the cube's far face, both short of its left face at 11.26. At the top, the
    // lower face at 5.67 is under the edge at 5.77.
    const Case cases[] = {
        {"in front", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"beyond the far plane", {0, 0, 1001}, false},
        {"straddling the far plane", {0, 0, 1000.4f}, true},
        {"just past the right edge", {10 * std::tan(0.5236f) * 1920 / 1080 + 1.5f, 0, 10}, false},
        {"poking in from the top edge", {0, 10 * std::tan(0.5236f) + 0.4f, 10}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        renderer->transform()->SetPosition(c.position);
        EXPECT_EQ(renderer->IsVisible(), c.visible);
    }

    // Back in plain view, so a disabled component is what hides it. The renderer is enabled again
    // before the camera goes off, so the last check rests on the camera alone.
    renderer->transform()->SetPosition({0, 0, 10});
    renderer->SetEnabled(false);
    EXPECT_FALSE(renderer->IsVisible()) << "disabled renderer";
    renderer->SetEnabled(true);
    camera->SetEnabled(false);
    EXPECT_FALSE(renderer->IsVisible()) << "disabled camera";
}

}  // namespace
