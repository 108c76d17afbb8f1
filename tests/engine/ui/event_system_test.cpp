/*
 * Feeds queued touches to the event system and checks which objects hear which pointer events, and
 * in what order. Each test places widgets at known screen pixels, queues a down, move or up, and
 * calls Step so that a frame handles that input before the next is queued. Outcomes are read from
 * onClick counters, or from the list that Recorder components append to, which also shows the
 * order across several objects. Buttons made without a size are 200 by 80 px around the given
 * centre, and the hit positions below rely on that.
 */
#include "engine/ui/event_system.h"

#include "engine/core/behaviour.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "tests/support/ui_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Button;
using engine::GameObject;
using engine::Input;
using engine::PointerEventData;
using engine::Vector2;

// Writes every pointer event it takes as "<object> <event>" into a shared list.
class Recorder final : public engine::Behaviour,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    // AddComponent passes the list on to this constructor. Only a reference is kept, so the vector
    // has to outlive every event the component can still receive, and several recorders can share
    // one list to show their relative order.
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}
    void OnPointerEnter(PointerEventData&) override { Write("enter"); }
    void OnPointerExit(PointerEventData&) override { Write("exit"); }
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    // The click count is part of the entry, so a test can tell a second quick click from two
    // separate first ones.
    void OnPointerClick(PointerEventData& data) override { Write("click " + std::to_string(data.clickCount)); }
    void OnBeginDrag(PointerEventData&) override { Write("begin drag"); }
    // Writes the horizontal movement since the previous pointer position, cut to a whole number.
    // It is not the distance from the press.
    void OnDrag(PointerEventData& data) override { Write("drag " + std::to_string(static_cast<int>(data.delta.x))); }
    void OnEndDrag(PointerEventData&) override { Write("end drag"); }

private:
    void Write(const std::string& what) { _log.push_back(gameObject()->Name() + " " + what); }
    std::vector<std::string>& _log;
};

class EventSystemTest : public testing_support::UiFixture {
protected:
    // Counts onClick of `button` into `counter`.
    void Count(Button* button, int& counter) {
        // The listener holds a reference to the counter, so the counter must live as long as the
        // button can be clicked.
        button->onClick.Add([&counter] { ++counter; });
    }
    // Press and release go into separate frames, so enter and down are handled before the up that
    // completes the click. The touch is lifted again on return, so taps can follow one another
    // directly.
    void Tap(Vector2 at) {
        Input::QueuePointerDown(at);
        Step();
        Input::QueuePointerUp(at);
        Step();
    }
};

TEST_F(EventSystemTest, ClickReachesTheTopmostButtonOnly) {
    engine::Canvas* canvas = MakeCanvas();
    Button* below = MakeButton("Below", canvas->transform(), {400, 400});
    Button* above = MakeButton("Above", canvas->transform(), {450, 400});  // later sibling: on top
    int belowClicks = 0, aboveClicks = 0;
    Count(below, belowClicks);
    Count(above, aboveClicks);

    // Below covers x 300 to 500 and Above 350 to 550, so x 420 lies in both and x 320 in Below
    // alone.
    Tap({420, 400});  // inside both
    EXPECT_EQ(belowClicks, 0);
    EXPECT_EQ(aboveClicks, 1);
    Tap({320, 400});  // only the lower one
    EXPECT_EQ(belowClicks, 1);

    // A canvas with a higher sorting order draws on top whatever the hierarchy order.
    engine::Canvas* overlay = MakeCanvas("Overlay", 5);
    Button* front = MakeButton("Front", overlay->transform(), {400, 400});
    // Being first in the hierarchy would put the overlay underneath if sibling order decided. The
    // tap reaches Front all the same, so the sorting order of 5 has to be compared before the
    // hierarchy.
    overlay->transform()->SetAsFirstSibling();
    int frontClicks = 0;
    Count(front, frontClicks);
    Tap({420, 400});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(aboveClicks, 1);
}

TEST_F(EventSystemTest, BlockingImageAboveAButtonTakesThePress) {
    engine::Canvas* canvas = MakeCanvas();
    Button* button = MakeButton("Button", canvas->transform(), {400, 400});
    // Made after the button under the same parent, so it is drawn over it and is the first thing a
    // touch at the shared centre meets.
    engine::Image* blocker = MakeImage("Blocker", canvas->transform(), {400, 400}, {1000, 1000});
    blocker->color = engine::Color::clear;  // invisible, and still in the way
    int clicks = 0;
    Count(button, clicks);

    Tap({400, 400});
    EXPECT_EQ(clicks, 0);

    // The image stays where it is and only stops being a target, which shows that the flag, not
    // the colour, decides whether it takes touches.
    blocker->raycastTarget = false;
    Tap({400, 400});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, NonInteractableAndInactiveButtonsRefuse) {
    engine::Canvas* canvas = MakeCanvas();
    Button* button = MakeButton("Button", canvas->transform(), {400, 400});
    int clicks = 0;
    Count(button, clicks);

    // Each obstacle is undone before the next is tried: the button's own flag, then a group on the
    // same object, then the inactive object. The closing tap must count exactly one click, which
    // rules out a button that was dead all along.
    button->interactable = false;
    Tap({400, 400});
    button->interactable = true;
    button->gameObject()->AddComponent<engine::CanvasGroup>()->interactable = false;
    Tap({400, 400});
    EXPECT_EQ(clicks, 0);
    button->GetComponent<engine::CanvasGroup>()->interactable = true;

    button->gameObject()->SetActive(false);
    Tap({400, 400});
    EXPECT_EQ(clicks, 0);
    button->gameObject()->SetActive(true);
    Tap({400, 400});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, RootCanvasGroupNotBlockingRaycastsLocksEveryPress) {
    engine::Canvas* canvas = MakeCanvas();
    auto* lock = canvas->gameObject()->AddComponent<engine::CanvasGroup>();
    Button* first = MakeButton("First", canvas->transform(), {400, 400});
    // The panel fills the whole screen from the lower-left corner, so positions inside it equal
    // screen positions and Nested can be tapped at (1000, 300).
    GameObject* panel = MakeRect("Panel", canvas->transform(), {960, 540}, {1920, 1080})->gameObject();
    Button* nested = MakeButton("Nested", panel->transform(), {1000, 300});
    int clicks = 0;
    Count(first, clicks);
    Count(nested, clicks);

    lock->blocksRaycasts = false;
    Tap({400, 400});
    Tap({1000, 300});
    EXPECT_EQ(clicks, 0);
    // The lock works at the raycast itself: the list of hits is empty, so there is no target that
    // could refuse the press afterwards.
    EXPECT_TRUE(world().System<engine::EventSystem>().RaycastAll({1000, 300}).empty());

    lock->blocksRaycasts = true;
    Tap({400, 400});
    Tap({1000, 300});
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ScrollViewContentIsHitOnlyInsideTheViewports) {
    // An outer view showing (100, 100)-(900, 500) over content 2000 px wider, scrolled 400 px on:
    // its content's local x is the screen's x + 300. Inside that content an inner view whose viewport
    // (700, 300)-(1100, 450) reaches past the outer viewport's right edge.
    engine::Canvas* canvas = MakeCanvas();
    // Fills the screen beneath both views, so a touch that the viewports cut off lands here and is
    // counted, instead of vanishing unnoticed.
    Button* behind = MakeButton("Behind", canvas->transform(), {960, 540}, {1920, 1080});
    auto scrollView = [this](const char* name, engine::Transform* parent, Vector2 centre, Vector2 size) {
        engine::RectTransform* view = MakeRect(name, parent, centre, size);
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        Vector2 contentSize = size + Vector2(2000, 0);
        // Centring the content on half its own size lines its lower-left corner up with the
        // view's, which is the unscrolled position. All of the extra 2000 px then lies to the
        // right.
        scroll->content = MakeRect("Content", view, contentSize * 0.5f, contentSize);
        return scroll;
    };
    engine::ScrollRect* outer = scrollView("Outer", canvas->transform(), {500, 300}, {800, 400});
    engine::ScrollRect* inner = scrollView("Inner", outer->content.Get(), {1200, 275}, {400, 150});
    Button* out = MakeButton("Out", outer->content.Get(), {1800, 200});      // (1400, 260)-(1600, 340)
    Button* edge = MakeButton("Edge", outer->content.Get(), {1200, 100});    // (800, 160)-(1000, 240)
    Button* nested = MakeButton("Nested", inner->content.Get(), {200, 75});  // (800, 335)-(1000, 415)
    int behindClicks = 0, outClicks = 0, edgeClicks = 0, nestedClicks = 0;
    Count(behind, behindClicks);
    Count(out, outClicks);
    Count(edge, edgeClicks);
    Count(nested, nestedClicks);
    // The scrollable range is the 2800 px content minus the 800 px view, 2000 px, so 0.2 moves it
    // by 400 px.
    outer->SetHorizontalNormalizedPosition(0.2f);

    Tap({1500, 300});  // Out is on the screen but outside the viewport: the touch goes through
    Tap({880, 200});   // the visible part of Edge
    Tap({920, 200});   // its hidden part
    Tap({880, 375});   // Nested, inside both viewports
    Tap({950, 375});   // Nested, inside the inner viewport only
    EXPECT_EQ(outClicks, 0);
    EXPECT_EQ(edgeClicks, 1);
    EXPECT_EQ(nestedClicks, 1);
    // The three are the taps at (1500, 300), (920, 200) and (950, 375). The last lies inside the
    // inner viewport, which ends at x 1100, but beyond the outer one, which ends at 900, so a hit
    // has to pass the viewport of every enclosing view.
    EXPECT_EQ(behindClicks, 3);

    // Scrolled into view, Out takes the touch.
    outer->SetHorizontalNormalizedPosition(0.7f);
    // At 0.7 the content has moved 1400 px, which brings the centre of Out to x 1800 + 100 - 1400
    // = 500, the middle of the outer viewport.
    Tap(out->GetComponent<engine::RectTransform>()->WorldRect().Center());
    EXPECT_EQ(outClicks, 1);
}

TEST_F(EventSystemTest, EnterExitAndDragFollowTheTouchWithTheThreshold) {
    engine::Canvas* canvas = MakeCanvas();
    std::vector<std::string> log;
    MakeImage("A", canvas->transform(), {300, 300}, {200, 200})->gameObject()->AddComponent<Recorder>(log);
    MakeImage("B", canvas->transform(), {600, 300}, {200, 200})->gameObject()->AddComponent<Recorder>(log);

    Input::QueuePointerDown({300, 300});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A enter", "A down"}));
    log.clear();

    Input::QueuePointerMove({309, 300});  // 9 px: under the default 10 px threshold
    Step();
    EXPECT_TRUE(log.empty());
    // Now 10 px from the press, so reaching the threshold exactly is enough to start the drag. The
    // first drag entry reads 1 because its delta runs from 309 to 310; the 9 px moved before the
    // start are not made up for.
    Input::QueuePointerMove({310, 300});
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A begin drag", "A drag 1"}));
    log.clear();

    Input::QueuePointerMove({600, 300});  // onto B; A keeps the drag
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"A exit", "B enter", "A drag 290"}));
    log.clear();

    Input::QueuePointerUp({600, 300});
    Step();
    // A pressed object keeps the touch to the end: A hears the up although the finger is over B.
    // No click follows, since the press became a drag, and B gets only the exit that ends its
    // hover.
    EXPECT_EQ(log, (std::vector<std::string>{"A up", "A end drag", "B exit"}));
}

TEST_F(EventSystemTest, ThresholdIsSettableAndAPressWithoutDragClicksWithACount) {
    engine::Canvas* canvas = MakeCanvas();
    std::vector<std::string> log;
    MakeImage("A", canvas->transform(), {300, 300}, {200, 200})->gameObject()->AddComponent<Recorder>(log);
    // With the default threshold the 40 px move below would start a drag and cost the first click.
    // At 50 px it still counts as a press in place.
    world().System<engine::EventSystem>().SetPixelDragThreshold(50);

    Input::QueuePointerDown({300, 300});
    Step();
    Input::QueuePointerMove({340, 300});
    Step();
    Input::QueuePointerUp({340, 300});
    Step();
    Tap({300, 300});  // a second press well within 0.3 s
    // Lifting the touch also ends the hover, which is why each tap closes with an exit and the
    // next one opens with an enter.
    EXPECT_EQ(log, (std::vector<std::string>{"A enter", "A down", "A up", "A click 1", "A exit", "A enter", "A down",
                                             "A up", "A click 2", "A exit"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlingAncestor) {
    engine::Canvas* canvas = MakeCanvas();
    Button* button = MakeButton("Button", canvas->transform(), {400, 400});
    // The icon's centre (100, 40) is the middle of the button, so the tap hits the icon first. It
    // has no handler of its own, and the click has to climb to the parent.
    MakeImage("Icon", button->transform(), {100, 40}, {50, 50});  // a child graphic over the button
    int clicks = 0;
    Count(button, clicks);
    Tap({400, 400});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HandlersThatDestroyOrDeactivateTheirWidgetLeaveTheSystemSafe) {
    engine::Canvas* canvas = MakeCanvas();
    Button* destroyed = MakeButton("Destroyed", canvas->transform(), {400, 400});
    Button* hidden = MakeButton("Hidden", canvas->transform(), {800, 400});
    std::vector<std::string> log;
    // The recorders are added after the buttons, so on the same object the button's listener runs
    // before the recorder gets the click. The difference between the two expected endings depends
    // on that order.
    destroyed->gameObject()->AddComponent<Recorder>(log);
    hidden->gameObject()->AddComponent<Recorder>(log);
    GameObject* destroyedObject = destroyed->gameObject();
    destroyed->onClick.Add([destroyedObject] { engine::Destroy(destroyedObject); });
    GameObject* hiddenObject = hidden->gameObject();
    hidden->onClick.Add([hiddenObject] { hiddenObject->SetActive(false); });
    // A raw pointer cannot tell whether its object is gone. The Ref turns false once the object is
    // destroyed, so it is what the test asks after the tap.
    engine::Ref<GameObject> destroyedRef(destroyedObject);

    Tap({400, 400});
    EXPECT_FALSE(destroyedRef);
    Tap({800, 400});
    EXPECT_FALSE(hiddenObject->ActiveInHierarchy());
    // A destroyed object works until the end of the frame, so its recorder still hears the click
    // and the exit of the lift; the deactivated one hears nothing after the button's listener.
    EXPECT_EQ(log, (std::vector<std::string>{"Destroyed enter", "Destroyed down", "Destroyed up", "Destroyed click 1",
                                             "Destroyed exit", "Hidden enter", "Hidden down", "Hidden up"}));

    // Later touches over the empty places go nowhere.
    Tap({400, 400});
    // Also drags from one emptied place to the other, so a pressed or hovered object remembered
    // from the earlier taps would show up as a ninth entry.
    Input::QueuePointerDown({800, 400});
    Step();
    Input::QueuePointerMove({400, 400});
    Step();
    Input::QueuePointerUp({400, 400});
    Step();
    EXPECT_EQ(log.size(), 8u);
}

TEST_F(EventSystemTest, HandlerDestroyingItsObjectAtOnceOnPressIsSafe) {
    // Misuse the engine warns against (an immediate destroy from a hook), and still no touch of
    // freed memory: the release, exit and drag that follow find nothing.
    class Vanisher final : public engine::Behaviour, public engine::IPointerDownHandler {
    public:
        // Destroys the parent, and with it the object and the component whose method is still
        // running. Nothing of this component may be used after the call.
        void OnPointerDown(PointerEventData&) override { engine::DestroyImmediate(gameObject()->Parent()); }
    };
    engine::Canvas* canvas = MakeCanvas();
    GameObject* panel = MakeRect("Panel", canvas->transform(), {400, 400}, {300, 300})->gameObject();
    MakeImage("Target", panel->transform(), {150, 150})->gameObject()->AddComponent<Vanisher>();

    Input::QueuePointerDown({400, 400});
    Step();
    // 50 px is beyond the default threshold, so this move would start a drag if the system still
    // held the pressed object.
    Input::QueuePointerMove({450, 400});
    Step();
    Input::QueuePointerUp({450, 400});
    Step();
    // The panel was the canvas's only child, so a count of zero shows that the handler really ran
    // and the later steps had a destroyed target behind them.
    EXPECT_EQ(canvas->transform()->ChildCount(), 0);
}

TEST_F(EventSystemTest, ListenerExceptionIsLoggedAndTheFrameGoesOn) {
    engine::Canvas* canvas = MakeCanvas();
    Button* button = MakeButton("Button", canvas->transform(), {400, 400});
    // The exception has to be caught and written to the log within the frame. If it escaped from
    // Step, the test would fail before reaching the check, and the extra Step at the end shows
    // that the following frame runs as well.
    button->onClick.Add([] { throw std::runtime_error("listener failed"); });
    Tap({400, 400});
    EXPECT_TRUE(log().Contains("Exception: listener failed"));
    Step();
}

}  // namespace
