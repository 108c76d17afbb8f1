/*
 * Checks the scroll position that brings a point or an item of the content to the middle of the
 * viewport, and the calls that apply it. Positions are normalized, from 0 to 1 on each axis, with
 * y = 1 at the top. All tests start from one fixed view and vary the point, the enabled axes, the
 * content's scale or width, or the item's pivot. Where nothing is clamped, the item's rectangle on
 * screen is checked too, which ties the formula to the real layout.
 */
#include "framework/core/scroll_rect_extension.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/support/ui_fixture.h"

namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using Mosskit::ScrollRectExtension;

// The positions come out of float divisions, so each axis is compared with a tolerance.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

class ScrollRectExtensionTest : public testing_support::UiFixture {
protected:
    // A 400 x 400 viewport on screen at (100, 100)-(500, 500) over 1000 x 800 content whose pivot
    // is its top-left corner, shown from its top: position (0, 1). Half the viewport is 200, so a
    // point x of the content comes to the centre at (x - 200) / 600, a point y at (y - 200) / 400.
    ScrollRectExtensionTest() {
        view = MakeRect("View", MakeCanvas()->transform(), {300, 300}, {400, 400});
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        content = MakeRect("Content", view, {0, 0}, {1000, 800});
        content->SetPivot({0, 1});
        // Positions count from the view's lower-left corner, so (0, 400) puts the content's
        // top-left corner on that of the 400-high view. It is set after the pivot because it is
        // the pivot that it places.
        content->SetAnchoredPosition({0, 400});
        scroll->content = content;
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectExtensionTest, APointIsCentredWithEachAxisClampedToTheContent) {
    struct Case {
        const char* why;
        Vector2 point;
        bool horizontal, vertical;
        Vector2 expected;
    } cases[] = {
        {"inside on both axes", {500, 400}, true, true, {0.5f, 0.5f}},
        {"within half a viewport of the near edges", {100, 150}, true, true, {0, 0}},
        {"within half a viewport of the far edges", {950, 790}, true, true, {1, 1}},
        {"horizontal scrolling off keeps x", {500, 400}, false, true, {0, 0.5f}},
        {"vertical scrolling off keeps y", {500, 400}, true, false, {0.5f, 1}},
    };
    // The point (500, 400) gives (500 - 200) / 600 = 0.5 and (400 - 200) / 400 = 0.5. For (950,
    // 790) the quotients are 1.25 and 1.475, and both are cut to 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        scroll->horizontal = c.horizontal;
        scroll->vertical = c.vertical;
        // An axis that is switched off returns its present position, so each case needs this known
        // start: 0 for x and 1 for y.
        scroll->SetNormalizedPosition({0, 1});
        ExpectNear(ScrollRectExtension::CalculateFocusedScrollPosition(*scroll, c.point), c.expected);
    }
}

TEST_F(ScrollRectExtensionTest, TheContentsScaleStretchesItsUnits) {
    content->SetLocalScale({2, 1, 1});  // 2000 wide on screen: x comes to the centre at (2x - 200) / 1600
    // For x = 500 this is (1000 - 200) / 1600 = 0.5. The scale of y stays 1, so its result is that
    // of the unscaled content.
    ExpectNear(ScrollRectExtension::CalculateFocusedScrollPosition(*scroll, Vector2(500, 400)), {0.5f, 0.5f});
}

TEST_F(ScrollRectExtensionTest, ContentNarrowerThanTheViewportKeepsItsPosition) {
    // Only the width falls below the viewport's 400, so y is still computed: (400 - 200) / 400 =
    // 0.5.
    content->SetSizeDelta({300, 800});
    // Unguarded, (100 - 200) / (300 - 400) would give 1.
    ExpectNear(ScrollRectExtension::CalculateFocusedScrollPosition(*scroll, Vector2(100, 400)), {0, 0.5f});
}

TEST_F(ScrollRectExtensionTest, FocusOnItemBringsTheItemsCentreToTheViewportsCentre) {
    struct Case {
        const char* why;
        Vector2 centre;  // in the content from its lower-left corner
        Vector2 pivot;
        Vector2 expected;
        bool centred;
    } cases[] = {
        {"in the middle", {700, 400}, {0.5f, 0.5f}, {5.0f / 6, 0.5f}, true},
        {"pivot off the centre", {500, 300}, {1, 0}, {0.5f, 0.25f}, true},
        {"near the start, clamped", {80, 700}, {0.5f, 0.5f}, {0, 1}, false},
        {"near the end, clamped", {980, 50}, {0.5f, 0.5f}, {1, 0}, false},
    };
    // The expected values follow from the centre, whatever the pivot: x = 700 gives (700 - 200) /
    // 600 = 5/6, and y = 300 gives (300 - 200) / 400 = 0.25.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        RectTransform* item = MakeRect("Card", content, c.centre, {100, 60});
        // Move the pivot without moving the rectangle, so its centre stays where the case says.
        const Vector2 shift = (c.pivot - item->Pivot()) * Vector2(100, 60);
        item->SetPivot(c.pivot);
        // For pivot (1, 0) the shift is (0.5, -0.5) * (100, 60) = (50, -30), which is just how far
        // the pivot has moved from the centre.
        item->SetAnchoredPosition(item->AnchoredPosition() + shift);
        scroll->SetNormalizedPosition({0, 1});

        ExpectNear(ScrollRectExtension::CalculateFocusedScrollPosition(*scroll, *item), c.expected);
        ScrollRectExtension::FocusOnItem(*scroll, *item);
        ExpectNear(scroll->NormalizedPosition(), c.expected);
        // A clamped item cannot reach the middle, so only the others are compared with the
        // viewport's centre at (300, 300).
        if (c.centred) {
            const engine::Rect onScreen = item->WorldRect();
            EXPECT_NEAR(onScreen.Center().x, 300.0f, 1e-3f);
            EXPECT_NEAR(onScreen.Center().y, 300.0f, 1e-3f);
        }
    }
}

TEST_F(ScrollRectExtensionTest, FocusAtPointMovesTheContentAtOnce) {
    ScrollRectExtension::FocusAtPoint(*scroll, {500, 400});
    ExpectNear(scroll->NormalizedPosition(), {0.5f, 0.5f});
    // The content is 600 wider than the viewport; at 0.5 half of that, 300, lies to the left of
    // the viewport's edge at 100.
    EXPECT_NEAR(content->WorldRect().XMin(), 100.0f - 300.0f, 1e-3f);
}

TEST_F(ScrollRectExtensionTest, AScrollViewWithoutContentStaysAndLogs) {
    RectTransform* item = MakeRect("Card", content, {700, 400});
    // The item stays a child of the old content object; only the scroll view's link to it is cut.
    scroll->content = nullptr;
    EXPECT_EQ(ScrollRectExtension::CalculateFocusedScrollPosition(*scroll, *item), Vector2(0, 0));
    ScrollRectExtension::FocusAtPoint(*scroll, {500, 400});
    // One message comes from the calculation and one from FocusAtPoint.
    EXPECT_EQ(log().Count("[View] The scroll view has no content to focus"), 2);
}

}  // namespace
