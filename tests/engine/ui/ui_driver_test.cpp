/*
 * Checks the driver that operates the interface the way a player would, by object or by path, and
 * describes the screen as text. A click is first judged against the current state, and a refusal
 * carries both a code and a readable line, without running a frame. An accepted click runs its own
 * frames for press and release, so the caller can look at the outcome at once. The screen dump is
 * compared as a whole string, so any change in its wording, order or indentation shows up here.
 */
#include "engine/ui/ui_driver.h"

#include "engine/content/resources.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "tests/support/ui_fixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using engine::Button;
using engine::Canvas;
using engine::GameObject;
using engine::UiRefusal;

// Deactivates its object as soon as the touch enters it, before the press can land.
class Skittish final : public engine::Behaviour, public engine::IPointerEnterHandler {
public:
    // Enter is delivered ahead of down for the same touch, so the object is already inactive when
    // its press is due.
    void OnPointerEnter(engine::PointerEventData&) override { gameObject()->SetActive(false); }
};

class UiDriverTest : public testing_support::UiFixture {};

TEST_F(UiDriverTest, RefusedClicksSayWhyAndSendNoInput) {
    struct Case {
        const char* why;
        // Runs against a fresh canvas for each case. The lambdas capture the fixture because the
        // widget makers are its members.
        std::function<GameObject*(Canvas*)> build;  // returns the target
        UiRefusal refusal;
        const char* text;
    };
    const Case cases[] = {
        {"inactive",
         [this](Canvas* c) {
             GameObject* b = MakeButton("Button", c->transform(), {400, 400})->gameObject();
             b->SetActive(false);
             return b;
         },
         UiRefusal::Inactive, "click Canvas/Button: inactive"},
        {"not interactable",
         [this](Canvas* c) {
             Button* b = MakeButton("Button", c->transform(), {400, 400});
             b->interactable = false;
             return b->gameObject();
         },
         UiRefusal::NotInteractable, "click Canvas/Button: not interactable"},
        {"no handler",
         [this](Canvas* c) {
             // A bare image can be hit by a raycast, but neither it nor the canvas above it
             // handles a press, so the click would have no effect.
             return MakeImage("Picture", c->transform(), {400, 400})->gameObject();
         },
         UiRefusal::NoHandler, "click Canvas/Picture: nothing on it takes a press"},
        {"input lock",
         [this](Canvas* c) {
             // The group sits on the canvas, not on the button. The message names the object that
             // holds the blocking group, which tells the reader where the lock is.
             c->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
             return MakeButton("Button", c->transform(), {400, 400})->gameObject();
         },
         UiRefusal::BlockedByCanvasGroup, "click Canvas/Button: blocked by canvas group \"Canvas\""},
        {"off screen",
         [this](Canvas* c) {
             // The button spans x 1900 to 2100, so a 20 px strip of it is still on the 1920 px
             // screen. It is refused all the same, because the driver presses at the centre.
             return MakeButton("Button", c->transform(), {2000, 500})->gameObject();
         },
         UiRefusal::OutsideScreen, "click Canvas/Button: outside the screen at (2000, 500)"},
        {"no raycast target",
         [this](Canvas* c) {
             Button* b = MakeButton("Button", c->transform(), {400, 400});
             // The button itself stays active and interactable. Only its graphic stops being a
             // target, so the ray at its centre meets nothing.
             b->GetComponent<engine::Image>()->raycastTarget = false;
             return b->gameObject();
         },
         UiRefusal::NothingHit, "click Canvas/Button: no raycast target at its centre"},
        {"covered",
         [this](Canvas* c) {
             GameObject* b = MakeButton("Button", c->transform(), {400, 400})->gameObject();
             MakeImage("Blocker", c->transform(), {960, 540}, {1920, 1080});
             return b;
         },
         UiRefusal::Covered, "click Canvas/Button: covered by \"Blocker\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Canvas* canvas = MakeCanvas();
        GameObject* target = c.build(canvas);
        // Read after the case is built, so the comparison below covers the click alone and proves
        // that a refusal costs no frame.
        int64_t frame = engine::Time::FrameCount();
        engine::UiActionResult result = Driver().Click(target);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.refusal, c.refusal);
        EXPECT_EQ(result.text, c.text);
        EXPECT_EQ(engine::Time::FrameCount(), frame);
        // The canvas has to go at once. Otherwise the full-screen blocker and the widgets of
        // earlier cases would still be there for the next one.
        engine::DestroyImmediate(canvas->gameObject());
    }

    engine::UiActionResult missing = Driver().Click("Menu/Missing");
    EXPECT_EQ(missing.refusal, UiRefusal::NotFound);
    EXPECT_EQ(missing.text, "click Menu/Missing: not found");
}

TEST_F(UiDriverTest, ClickByPathFindsTemplateCopiesAndTakesTwoFrames) {
    Canvas* canvas = MakeCanvas();
    int clicks = 0;
    engine::Resources::RegisterTemplate("UI/MainMenu", [&](GameObject& root, const nlohmann::json&) {
        GameObject* shop = MakeButton("ShopButton", root.transform(), {300, 300})->gameObject();
        shop->GetComponent<Button>()->onClick.Add([&clicks] { ++clicks; });
    });
    engine::RectTransform* layer = MakeRect("Menu", canvas->transform(), {960, 540}, {1920, 1080});
    engine::Instantiate(*engine::Resources::LoadTemplate("UI/MainMenu"), layer);

    int64_t frame = engine::Time::FrameCount();
    // The path need not start at the root, since Menu itself sits under the canvas, and the copy
    // is found as MainMenu without its "(Clone)" ending.
    engine::UiActionResult result = Driver().Click("Menu/MainMenu/ShopButton");
    EXPECT_TRUE(result) << result.text;
    EXPECT_EQ(result.text, "click Menu/MainMenu/ShopButton: done");
    EXPECT_EQ(clicks, 1);
    // One frame for the press and one for the release.
    EXPECT_EQ(engine::Time::FrameCount(), frame + 2);
}

TEST_F(UiDriverTest, PressThatAHandlerTakesAwayIsReportedUndelivered) {
    Button* button = MakeButton("Button", MakeCanvas()->transform(), {400, 400});
    button->gameObject()->AddComponent<Skittish>();
    engine::UiActionResult result = Driver().Click(button->gameObject());
    // The checks before the press all pass, as the button is still active then. The refusal can
    // only come from looking afterwards at whether the press arrived.
    EXPECT_EQ(result.refusal, UiRefusal::NotDelivered);
    EXPECT_EQ(result.text, "click Canvas/Button: the press was not delivered");
}

TEST_F(UiDriverTest, PointerDownHoldsUntilPointerUp) {
    Button* button = MakeButton("Button", MakeCanvas()->transform(), {400, 400});
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });
    EXPECT_TRUE(Driver().PointerDown(button->gameObject()));
    // Holding for several frames must not produce a click, since only the release completes one.
    Step(5);
    EXPECT_EQ(clicks, 0);
    // A second press cannot start while the first is held, so the driver refuses instead of
    // disturbing the touch in progress.
    engine::UiActionResult again = Driver().Click(button->gameObject());
    EXPECT_EQ(again.refusal, UiRefusal::TouchHeld);
    EXPECT_EQ(again.text, "click Canvas/Button: the touch is still down");
    // The count is right without a Step from the test, so PointerUp runs the frame that delivers
    // the release.
    Driver().PointerUp();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiDriverTest, ScreenDumpListsViewsAndWidgetsInDrawOrder) {
    Canvas* hud = MakeCanvas("HUD");
    GameObject* menu = MakeRect("MainMenu", hud->transform(), {960, 540}, {1920, 1080})->gameObject();
    auto label = [&](const char* name, engine::Transform* parent, const char* text) {
        auto* l = MakeRect(name, parent, {100, 100})->gameObject()->AddComponent<engine::Label>();
        l->text = text;
        return l;
    };
    // The markup is expected back unchanged in the dump. The line break in Caption's text, in
    // contrast, is written out as a backslash and an n, so each widget stays on one line.
    label("Stage", menu->transform(), "Stage <b>3</b>");
    Button* shop = MakeButton("Shop", menu->transform(), {300, 300});
    shop->GetComponent<engine::Image>()->sprite = "btn_shop";
    label("Caption", shop->transform(), "Shop\nnow");
    MakeButton("Locked", menu->transform(), {600, 300})->interactable = false;
    auto* health = MakeImage("Health", menu->transform(), {900, 300});
    health->type = engine::ImageType::Filled;
    health->SetFillAmount(0.75f);
    GameObject* aim = MakeRect("Aim", menu->transform(), {960, 540})->gameObject();
    auto* aimGroup = aim->AddComponent<engine::CanvasGroup>();
    aimGroup->SetAlpha(0.4f);
    aimGroup->blocksRaycasts = false;
    // The dump shows the alpha that results on screen: the image's 0.5 times the group's 0.4 is
    // 0.20.
    MakeImage("Cross", aim->transform(), {50, 50})->color.a = 0.5f;
    label("Hidden", menu->transform(), "not shown")->gameObject()->SetActive(false);
    // Container has no component to show, so it gets no line, and Deep moves up to the indentation
    // Container would have had. MainMenu and Settings are just as bare but are listed, being
    // direct children of a canvas.
    GameObject* container = MakeRect("Container", menu->transform(), {100, 100})->gameObject();
    label("Deep", container->transform(), "x");

    GameObject* layer = MakeRect("Layer", hud->transform(), {960, 540}, {1920, 1080})->gameObject();
    // A canvas inside another gets a section of its own after the outer one's contents, headed by
    // its path and without a sort number.
    layer->AddComponent<Canvas>();
    label("Toast", layer->transform(), "Saved");

    Canvas* popups = MakeCanvas("Popups", 2);
    popups->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    GameObject* settings = MakeRect("Settings", popups->transform(), {960, 540}, {800, 600})->gameObject();
    MakeImage("Music", settings->transform(), {100, 100})->gameObject()->AddComponent<engine::Toggle>();
    auto* name = MakeImage("Name", settings->transform(), {100, 200})->gameObject()->AddComponent<engine::InputField>();
    name->SetText("Ann");

    // Hidden must not appear at all, because inactive objects are left out. Popups comes last,
    // since its sorting order of 2 draws it over the HUD.
    EXPECT_EQ(Driver().ScreenDump(),
              "Canvas HUD (sort 0)\n"
              "  MainMenu\n"
              "    Stage: Label \"Stage <b>3</b>\"\n"
              "    Shop: Image \"btn_shop\", Button\n"
              "      Caption: Label \"Shop\\nnow\"\n"
              "    Locked: Image, Button (not interactable)\n"
              "    Health: Image fill 0.75\n"
              "    Aim: Group no raycasts, alpha 0.40\n"
              "      Cross: Image, alpha 0.20\n"
              "    Deep: Label \"x\"\n"
              "Canvas HUD/Layer\n"
              "  Toast: Label \"Saved\"\n"
              "Canvas Popups (sort 2): Group no raycasts\n"
              "  Settings\n"
              "    Music: Image, Toggle on\n"
              "    Name: Image, InputField \"Ann\"\n");
}

TEST_F(UiDriverTest, CardsScrolledOutOfTheViewportAreNeitherListedNorClicked) {
    Canvas* shop = MakeCanvas("Shop");
    engine::RectTransform* cards = MakeRect("Cards", shop->transform(), {500, 300}, {800, 400});  // x 100 to 900
    auto* scroll = cards->gameObject()->AddComponent<engine::ScrollRect>();
    // The centre is half the content's size, so the content starts at the view's lower-left corner
    // and 2000 of its 2800 px can be scrolled.
    scroll->content = MakeRect("Content", cards, {1400, 200}, {2800, 400});
    std::vector<Button*> card;
    for (int i = 0; i < 5; ++i)  // 200 px wide, from x 150 on the screen every 300 px
        card.push_back(MakeButton(fmt::format("Card{}", i), scroll->content.Get(), {150.0f + 300.0f * i, 200}));
    int clicks = 0;
    card[3]->onClick.Add([&clicks] { ++clicks; });

    // Card2 (750 to 950) is partly inside; Card3 and Card4 lie wholly right of the viewport.
    EXPECT_EQ(Driver().ScreenDump(),
              "Canvas Shop (sort 0)\n"
              "  Cards: ScrollRect (0.00, 0.00)\n"
              "    Card0: Image, Button\n"
              "    Card1: Image, Button\n"
              "    Card2: Image, Button\n");
    // Card3's centre, x 1150, is well within the screen but past the viewport's right edge at 900,
    // so the refusal names the viewport and not the screen.
    engine::UiActionResult hidden = Driver().Click(card[3]->gameObject());
    EXPECT_EQ(hidden.refusal, UiRefusal::OutsideViewport);
    EXPECT_EQ(hidden.text, "click Shop/Cards/Content/Card3: outside the viewport of its scroll view at (1150, 300)");

    // Card3 now spans x 50 to 250 and is cut by the viewport's left edge at 100. Its centre at 150
    // is inside, which is enough for the click. Card2 ends at x -50 and drops out of the dump,
    // while Card4, 350 to 550, comes in.
    scroll->SetHorizontalNormalizedPosition(0.5f);  // 1000 px on: Card3 at 150
    EXPECT_TRUE(Driver().Click(card[3]->gameObject()));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Driver().ScreenDump(),
              "Canvas Shop (sort 0)\n"
              "  Cards: ScrollRect (0.50, 0.00)\n"
              "    Card3: Image, Button\n"
              "    Card4: Image, Button\n");
}

}  // namespace
