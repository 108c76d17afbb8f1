/*
 * Exercises image, toggle, input field, scroll and button widgets on a test canvas and checks the
 * state, events and log they leave behind. Widgets are placed by centre and size in pixels, so a
 * test can work out where a click or drag lands. Pointer input goes through Driver(), while other
 * changes are made directly on the component. The scroll tests share one viewport and content,
 * which SetUp rebuilds for each of them.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "tests/support/ui_fixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Image;
using engine::InputField;
using engine::Vector2;

class WidgetsTest : public testing_support::UiFixture {};

TEST_F(WidgetsTest, FillAmountIsClampedIntoTheUnitRange) {
    struct Case {
        float given, kept;
    };
    // Infinity clamps like a large number, but NaN fails every ordered comparison, so a plain
    // min/max could let it through; the table pins it to 0.
    const Case cases[] = {
        {-0.5f, 0.0f},
        {0.0f, 0.0f},
        {0.75f, 0.75f},
        {1.0f, 1.0f},
        {1.5f, 1.0f},
        {std::numeric_limits<float>::infinity(), 1.0f},
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    auto* image = MakeImage("Bar", MakeCanvas()->transform(), {100, 100});
    image->type = engine::ImageType::Filled;
    for (const Case& c : cases) {
        image->SetFillAmount(c.given);
        EXPECT_EQ(image->FillAmount(), c.kept) << c.given;
    }
}

TEST_F(WidgetsTest, NativeSizeComesFromTheRegisteredSprite) {
    engine::Sprite::Register("icon_gem", {64, 48});
    Image* image = MakeImage("Gem", MakeCanvas()->transform(), {100, 100}, {10, 10});
    image->sprite = "icon_unknown";
    image->SetNativeSize();  // not registered: nothing changes
    EXPECT_EQ(image->Rect()->Rect().Size(), Vector2(10, 10));

    image->sprite = "icon_gem";
    image->SetNativeSize();
    EXPECT_EQ(image->Rect()->Rect().Size(), Vector2(64, 48));
}

TEST_F(WidgetsTest, ToggleFlipsOnClickAndTellsItsListeners) {
    auto* rect = MakeImage("Switch", MakeCanvas()->transform(), {200, 200})->Rect();
    auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    std::vector<bool> heard;
    toggle->onValueChanged.Add([&heard](bool on) { heard.push_back(on); });

    ASSERT_TRUE(Driver().Click(toggle->gameObject()));
    EXPECT_FALSE(toggle->IsOn());
    // The toggle started on and the click turned it off. This puts it back on silently, so the
    // next call sets an equal value and the click's false stays the one entry in heard.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetIsOn(true);  // unchanged: no event
    EXPECT_EQ(heard, (std::vector<bool>{false}));
}

TEST_F(WidgetsTest, TypedTextKeepsTheLimitAndEndsWhenThePressGoesElsewhere) {
    engine::Canvas* canvas = MakeCanvas();
    auto* field =
        MakeImage("Name", canvas->transform(), {300, 300}, {400, 60})->gameObject()->AddComponent<InputField>();
    field->characterLimit = 4;
    std::vector<std::string> changes, ends;
    field->onValueChanged.Add([&changes](const std::string& text) { changes.push_back(text); });
    field->onEndEdit.Add([&ends](const std::string& text) { ends.push_back(text); });

    ASSERT_TRUE(Driver().Click(field->gameObject()));
    EXPECT_TRUE(field->IsFocused());
    // TypeText reports true although the limit swallowed a character. The limit counts characters,
    // so the two-byte ë uses up one place.
    EXPECT_TRUE(field->TypeText("Zoë!?"));  // 5 characters, 6 bytes: the last one is dropped
    EXPECT_EQ(field->Text(), "Zoë!");
    // One change per accepted character, carrying the whole text so far, and none for the dropped
    // one.
    EXPECT_EQ(changes, (std::vector<std::string>{"Z", "Zo", "Zoë", "Zoë!"}));
    EXPECT_TRUE(ends.empty());

    // The field spans x 100 to 500 and y 270 to 330, so this press misses it, takes the focus away
    // and ends the edit with the final text.
    Driver().PointerDownAt({1500, 800});  // where nothing is
    Driver().PointerUpAt({1500, 800});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"Zoë!"}));

    field->SetText("abcdefgh");
    EXPECT_EQ(field->Text(), "abcd");
    field->interactable = false;
    EXPECT_FALSE(field->TypeText("x"));
    EXPECT_TRUE(log().Contains("InputField: cannot type into a field that is not active and interactable"));
}

class ScrollRectTest : public WidgetsTest {
protected:
    // A 400 x 400 viewport at (100, 100)-(500, 500) over 1000 x 400 content, scrolling sideways.
    void SetUp() override {
        engine::Canvas* canvas = MakeCanvas();
        view = MakeRect("View", canvas->transform(), {300, 300}, {400, 400});
        view->gameObject()->AddComponent<Image>();
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        content = static_cast<engine::RectTransform*>(
            engine::GameObject::CreateWith<engine::RectTransform>("Content", view)->transform());
        // Anchored to the viewport's left edge and stretched over its height: a size delta of 0 in
        // y gives 400 px, and the left pivot puts the content's left edge at x = 100 to begin
        // with.
        content->SetAnchorMin({0, 0});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({1000, 0});
        scroll->content = content;
    }
    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionPlacesTheContentAndClamps) {
    EXPECT_EQ(scroll->NormalizedPosition(), Vector2(0, 0));
    scroll->SetHorizontalNormalizedPosition(1.0f);
    // The content is 600 px wider than the view, so position 1 moves its left edge from 100 to
    // -500 and its right edge to 500; 0.5 below moves it by 300, to -200.
    EXPECT_EQ(content->WorldRect().XMax(), 500.0f);
    scroll->SetNormalizedPosition({0.5f, 0.7f});  // the content fits vertically: y stays
    EXPECT_EQ(content->WorldRect().XMin(), -200.0f);
    EXPECT_EQ(scroll->NormalizedPosition(), Vector2(0.5f, 0.0f));
    scroll->SetHorizontalNormalizedPosition(3.0f);
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, DraggingScrollsWithinTheContentAndCancelsTheClickOfAButtonInIt) {
    engine::Button* card = MakeButton("Card", content, {150, 200}, {100, 100});  // at (250, 300) on screen
    int clicks = 0;
    card->onClick.Add([&clicks] { ++clicks; });

    ASSERT_TRUE(Driver().Drag(card->gameObject(), {50, 300}));  // 200 px to the left
    // The card moved left with the pointer and is still under it at release, so the click is
    // withheld because of the drag, not because the pointer left the card.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(content->WorldRect().XMin(), -100.0f);
    // 200 of the 600 px that can scroll.
    EXPECT_FLOAT_EQ(scroll->HorizontalNormalizedPosition(), 1.0f / 3.0f);

    // Far past the start: the content stops with its left edge at the viewport's.
    Driver().PointerDownAt({200, 300});
    // Unclamped, these 700 px would put the left edge at -100 + 700 = 600.
    Driver().PointerMoveTo({900, 300});
    Driver().PointerUpAt({900, 300});
    EXPECT_EQ(content->WorldRect().XMin(), 100.0f);
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0.0f);
    EXPECT_EQ(clicks, 0);
}

}  // namespace
