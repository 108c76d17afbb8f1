/*
 * Checks the layout helpers for UI rectangles against a parent of known size on a canvas. Children
 * are created under that parent, given a layout, passed to a helper, and then read back through
 * anchors, offsets and resulting size. The edge setters are tested on a stretched child, where
 * offsets act as insets from the parent's sides.
 */
#include "framework/core/rect_transform_extension.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/ui_fixture.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using Mosskit::RectTransformExtension;

class RectTransformExtensionTest : public testing_support::UiFixture {
protected:
    RectTransformExtensionTest() {
        // The insets test derives its expected size from this 300 x 200, so the two must change
        // together.
        parent = MakeRect("Parent", MakeCanvas()->transform(), {400.0f, 300.0f}, {300.0f, 200.0f});
    }
    RectTransform* MakeChild() {
        // Creating the object with a RectTransform is what makes the unchecked cast below valid.
        auto* object = engine::GameObject::CreateWith<RectTransform>("Child", parent);
        return static_cast<RectTransform*>(object->transform());
    }
    RectTransform* parent = nullptr;
};

TEST_F(RectTransformExtensionTest, StretchFullParentCoversTheParentWhateverTheStartingLayout) {
    struct Case {
        const char* why;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
        engine::Vector3 localScale;
    } cases[] = {
        {"the default centred 100 x 100", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}, {1, 1, 1}},
        {"anchored top right, moved and scaled", {1, 1}, {1, 1}, {0, 1}, {40, 60}, {-25, 13}, {2, 0.5f, 3}},
        {"already stretched but inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {5, 7}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // A new child per case keeps one layout from leaking into the next.
        RectTransform* child = MakeChild();
        child->SetAnchorMin(c.anchorMin);
        child->SetAnchorMax(c.anchorMax);
        child->SetPivot(c.pivot);
        child->SetSizeDelta(c.sizeDelta);
        child->SetAnchoredPosition(c.anchoredPosition);
        child->SetLocalScale(c.localScale);

        // Anchors and offsets alone would not be enough: the second case starts with a scale of 2
        // by 0.5, which would leave the child the wrong size unless the scale is reset too.
        RectTransformExtension::StretchFullParent(*child);

        EXPECT_EQ(child->AnchorMin(), Vector2(0, 0));
        EXPECT_EQ(child->AnchorMax(), Vector2(1, 1));
        EXPECT_EQ(child->OffsetMin(), Vector2(0, 0));
        EXPECT_EQ(child->OffsetMax(), Vector2(0, 0));
        EXPECT_EQ(child->LocalScale(), engine::Vector3(1, 1, 1));
        // Compares the final area in world space, which also catches a wrong result caused by a
        // property not read above.
        EXPECT_EQ(child->WorldRect(), parent->WorldRect());
    }
}

TEST_F(RectTransformExtensionTest, EdgeSettersWriteOneOffsetComponentEach) {
    RectTransform* child = MakeChild();
    // With the anchors on the parent's corners, the size equals the parent's size plus the
    // offsets, and the insets start from zero.
    RectTransformExtension::StretchFullParent(*child);
    RectTransformExtension::SetLeft(*child, 10.0f);
    RectTransformExtension::SetRight(*child, 20.0f);
    RectTransformExtension::SetTop(*child, 30.0f);
    RectTransformExtension::SetBottom(*child, 40.0f);
    // Right and top are stored negated, because a positive inset there moves the upper corner
    // inwards: 20 becomes -20. The width is then 300 - 10 - 20 = 270 and the height 200 - 40 - 30
    // = 130.
    EXPECT_EQ(child->OffsetMin(), Vector2(10, 40));
    EXPECT_EQ(child->OffsetMax(), Vector2(-20, -30));
    // 300 x 200 parent, minus the insets.
    EXPECT_EQ(child->Rect().Size(), Vector2(270, 130));
}

TEST_F(RectTransformExtensionTest, SizeByWidthAndByHeightKeepTheAspect) {
    RectTransform* child = MakeChild();
    // In both helpers the ratio is height divided by width. Here the height is 80 * 0.5 = 40;
    // below, the width is 60 / 2 = 30.
    RectTransformExtension::SetSizeByWidth(*child, 80.0f, 0.5f);
    EXPECT_EQ(child->SizeDelta(), Vector2(80, 40));
    RectTransformExtension::SetSizeByHeight(*child, 60.0f, 2.0f);
    EXPECT_EQ(child->SizeDelta(), Vector2(30, 60));
}

}  // namespace
