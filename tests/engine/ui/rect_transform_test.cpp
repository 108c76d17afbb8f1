/*
 * Checks the rectangle arithmetic of RectTransform against a screen of 1920 by 1080 px whose
 * origin is the lower-left corner. Anchors are fractions of the parent's rectangle, and sizes and
 * positions are offsets from them, so most tests set these values and compare the resulting world
 * rectangle with one worked out by hand. Most results are read straight after the setters, without
 * a frame in between; Step is called where a frame itself could change the outcome. A separate
 * test at the end covers which kind of transform a template's root gets.
 */
#include "engine/ui/rect_transform.h"

#include "engine/content/resources.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "tests/support/ui_fixture.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

class RectTransformTest : public testing_support::UiFixture {
protected:
    RectTransform* Child(engine::Transform* parent, const char* name = "Child") {
        // The cast is valid because CreateWith builds the object with a RectTransform in place of
        // the plain Transform.
        return static_cast<RectTransform*>(engine::GameObject::CreateWith<RectTransform>(name, parent)->transform());
    }
};

// All values are whole or half pixels, so the float results are exact.
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectInTheScreen) {
    struct Case {
        const char* why;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    // The size is the anchor span plus sizeDelta, and the pivot sits at the anchor point plus
    // anchoredPosition. For the off-centre pivot, the pivot lands on (960, 540), so the left edge
    // is 960 - 0.25 * 400 = 860 and the bottom 540 - 0.75 * 200 = 390. For the stretched row, the
    // width is 1920 - 100 = 1820 and the bottom is 540 + 10 = 550.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {860, 490, 200, 100}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1810, 1010, 100, 50}},
        {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {400, 200}, {860, 390, 400, 200}},
        {"stretched across, 50 px margins", {0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 10}, {-100, 80}, {50, 550, 1820, 80}},
        {"stretched both ways", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1920, 1080}},
    };
    RectTransform* root = MakeCanvas()->Rect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        RectTransform* rect = Child(root);
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta(c.sizeDelta);
        rect->SetAnchoredPosition(c.anchoredPosition);
        EXPECT_EQ(rect->WorldRect(), c.expected);
        EXPECT_EQ(rect->Rect().Size(), c.expected.Size());
        // The world position is the pivot's screen position.
        Vector2 pivotOnScreen = c.expected.Position() + c.expected.Size() * c.pivot;
        EXPECT_EQ(rect->Position(), Vector3(pivotOnScreen, 0.0f));
    }
}

TEST_F(RectTransformTest, RootCanvasFillsTheScreenCentredOnIt) {
    RectTransform* root = MakeCanvas()->Rect();
    EXPECT_EQ(root->WorldRect(), (Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(root->Position(), Vector3(960, 540, 0));
    // Rect() is measured from the pivot, which is the centre here, so its corner is negative while
    // WorldRect() starts at the screen's origin.
    EXPECT_EQ(root->Rect(), (Rect{-960, -540, 1920, 1080}));
}

TEST_F(RectTransformTest, CanvasOnAPlainTransformSaysItLaysNothingOut) {
    // Create gives the object a plain Transform. The canvas is still added and only logs the
    // message, and the Step afterwards shows that a frame runs with it in place.
    GameObject::Create("Flat")->AddComponent<engine::Canvas>();
    EXPECT_TRUE(log().Contains("Canvas: the object has no RectTransform, so nothing on it is laid out"));
    Step();
}

TEST_F(RectTransformTest, RootCanvasFollowsAScreenSizeChangeAtTheNextFrame) {
    RectTransform* root = MakeCanvas()->Rect();
    RectTransform* corner = Child(root);
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({100, 100});

    auto& platform = world().System<engine::Platform>();
    // Works on the current settings and changes only the size, so the platform's other settings
    // stay as they were.
    engine::PlatformSettings settings = platform.Settings();
    settings.screenWidth = 1280;
    settings.screenHeight = 720;
    platform.SetSettings(settings);
    Step();

    EXPECT_EQ(root->WorldRect(), (Rect{0, 0, 1280, 720}));
    // The corner object is anchored to the upper right, so it has to move along with the root:
    // 1280 - 100 = 1180 and 720 - 100 = 620.
    EXPECT_EQ(corner->WorldRect(), (Rect{1180, 620, 100, 100}));
}

TEST_F(RectTransformTest, SettingOneOffsetKeepsTheOtherCorner) {
    RectTransform* rect = Child(MakeCanvas()->Rect());
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // With a pivot off the centre, moving one corner changes both the size and the pivot's
    // position, by different shares on each axis. A setter that adjusted only one of them would
    // shift the opposite corner.
    rect->SetPivot({0.25f, 0.5f});
    rect->SetOffsetMin({10, 20});
    rect->SetOffsetMax({-30, -40});
    EXPECT_EQ(rect->WorldRect(), (Rect{10, 20, 1880, 1020}));
    EXPECT_EQ(rect->OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect->OffsetMax(), Vector2(-30, -40));

    // The upper-right corner stays at (1890, 1040), so the rectangle grows by exactly the 10 and
    // 20 px given up at the lower left.
    rect->SetOffsetMin({0, 0});
    EXPECT_EQ(rect->WorldRect(), (Rect{0, 0, 1890, 1040}));
    EXPECT_EQ(rect->OffsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheAnchorSpan) {
    RectTransform* rect = Child(MakeCanvas()->Rect());
    rect->SetAnchorMin({0.25f, 0.5f});
    rect->SetAnchorMax({0.75f, 0.5f});  // spans 960 px across
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 600);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 30);
    // The wanted size minus the anchor span: 600 - 960 = -360 across. The vertical anchors
    // coincide and span nothing, so 30 stays 30.
    EXPECT_EQ(rect->SizeDelta(), Vector2(-360, 30));
    EXPECT_EQ(rect->Rect().Size(), Vector2(600, 30));
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsMoveAndResize) {
    RectTransform* panel = MakeRect("Panel", MakeCanvas()->Rect(), {500, 300}, {400, 200});
    RectTransform* topRight = Child(panel, "TopRight");
    topRight->SetAnchorMin({1, 1});
    topRight->SetAnchorMax({1, 1});
    topRight->SetPivot({1, 1});
    topRight->SetSizeDelta({50, 50});
    RectTransform* fill = Child(panel, "Fill");
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    fill->SetSizeDelta({-20, -20});
    EXPECT_EQ(topRight->WorldRect(), (Rect{650, 350, 50, 50}));
    EXPECT_EQ(fill->WorldRect(), (Rect{310, 210, 380, 180}));

    // The move and the resize cancel out at the upper-right corner, 500 + 200 = 600 + 100 = 700,
    // so TopRight must stay put. Fill follows the new left edge at 500 and keeps its 10 px
    // margins.
    panel->SetAnchoredPosition({600, 300});
    panel->SetSizeDelta({200, 200});
    EXPECT_EQ(topRight->WorldRect(), (Rect{650, 350, 50, 50}));
    EXPECT_EQ(fill->WorldRect(), (Rect{510, 210, 180, 180}));
    EXPECT_EQ(topRight->Position(), Vector3(700, 400, 0));
}

TEST_F(RectTransformTest, RectsUnderAPlainTransformLayOutInItsParentsRectangle) {
    // A template copy's root is a plain Transform: its rects fill the layer it is built under.
    RectTransform* layer = MakeRect("Layer", MakeCanvas()->Rect(), {960, 540}, {1600, 900});
    GameObject* view = GameObject::Create("View(Clone)", layer);
    RectTransform* fill = Child(view->transform(), "Fill");
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    fill->SetSizeDelta({0, 0});
    EXPECT_EQ(fill->WorldRect(), (Rect{160, 90, 1600, 900}));

    view->transform()->SetLocalPosition({100, 0, 0});  // carries everything in the view along
    // The layer now spans x 560 to 1360, and the view's own shift of 100 px comes on top, which
    // gives 660. The resize must reach the rect through the plain Transform between them.
    layer->SetSizeDelta({800, 900});
    EXPECT_EQ(fill->WorldRect(), (Rect{660, 90, 800, 900}));
}

TEST_F(RectTransformTest, ScaleAndTransformWritesAreKeptByTheLayout) {
    RectTransform* rect = MakeRect("Icon", MakeCanvas()->Rect(), {100, 100}, {40, 20});
    // Scaling works around the pivot, here the centre (100, 100), so the 40 by 20 rect grows to 80
    // by 40 equally on all sides.
    rect->SetLocalScale({2, 2, 1});
    EXPECT_EQ(rect->WorldRect(), (Rect{60, 80, 80, 40}));

    // A world position written through Transform moves the anchored position with it.
    rect->SetPosition({300, 400, 0});
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(300, 400));
    // A frame is run to show that the layout does not put the rect back to its earlier anchored
    // position.
    Step();
    EXPECT_EQ(rect->Position(), Vector3(300, 400, 0));
    EXPECT_EQ(rect->WorldRect(), (Rect{260, 380, 80, 40}));
}

TEST_F(RectTransformTest, ScreenPointsMapIntoARotatedRect) {
    RectTransform* rect = MakeRect("Arrow", MakeCanvas()->Rect(), {500, 500}, {200, 20});
    rect->SetLocalEulerAngles({0, 0, 90});  // now 20 wide and 200 tall on screen
    // The turned rect covers x 490 to 510 and y 400 to 600. Both points would give the opposite
    // answer for the unrotated shape, so the test fails if the rotation is ignored.
    EXPECT_TRUE(rect->ContainsScreenPoint({500, 590}));
    EXPECT_FALSE(rect->ContainsScreenPoint({590, 500}));
    Rect bounds = rect->WorldRect();
    EXPECT_NEAR(bounds.width, 20.0f, 1e-3f);  // the rotation's sine and cosine round
    EXPECT_NEAR(bounds.height, 200.0f, 1e-3f);
}

}  // namespace

namespace {

TEST(RectTransformTemplateTest, ViewTemplatesBuildTheirRootWithARect) {
    // There is no fixture here, so the test creates the world that its objects live in before it
    // instantiates anything.
    engine::World world;
    // The type argument decides the root's transform. The builders are empty, so whatever the
    // copies have comes from the registration and from Instantiate.
    engine::Resources::RegisterTemplate<engine::RectTransform>("UI/Probe",
                                                               [](engine::GameObject&, const nlohmann::json&) {});
    engine::Resources::RegisterTemplate("Props/Plain", [](engine::GameObject&, const nlohmann::json&) {});
    auto* view = engine::Instantiate(*engine::Resources::LoadTemplate("UI/Probe"));
    auto* prop = engine::Instantiate(*engine::Resources::LoadTemplate("Props/Plain"));
    EXPECT_NE(dynamic_cast<engine::RectTransform*>(view->transform()), nullptr);
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(prop->transform()), nullptr);
    // The copy is named after the last part of the template's path, with "(Clone)" added.
    EXPECT_EQ(view->Name(), "Probe(Clone)");
}

}  // namespace
