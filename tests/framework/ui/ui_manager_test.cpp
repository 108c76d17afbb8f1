/*
 * Pins down the manager's bookkeeping of views: opening, closing, parking for reuse, destroying
 * and opening asynchronously. A view is made from its template under its layer root and is listed
 * while open; a close takes it off the list and either deactivates it for the next open or
 * destroys it at the end of the frame. Results are read from the manager's queries, the layer
 * roots' children, the trace and the log, where an empty log is often the proof that an instance
 * was reused. OnOpenedView and OnClosedView are static, so handlers are added on the class and not
 * on one manager.
 */
#include "framework/ui/ui_manager.h"

#include "engine/core/type_name.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas_group.h"
#include "tests/framework/ui/ui_manager_fixture.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;
using Mosskit::BaseUIView;
using Mosskit::EUILayer;
using Mosskit::UIManager;
using ui_testing::TestView;

class UIManagerTest : public ui_testing::UIManagerFixture {
protected:
    UIManagerTest() {
        RegisterView("MainMenu", EUILayer::Menu);
        RegisterView("Shop", EUILayer::Popup);
        RegisterView("Settings", EUILayer::Popup);
        // Toast is the one identifier that may be open twice without an error, and Loading the one
        // marked as destroyable; the other three serve as the plain case for both flags.
        RegisterView("Toast", EUILayer::Popup, /*unique*/ false);
        RegisterView("Loading", EUILayer::AlwaysOnTop, /*unique*/ true, /*canDestroy*/ true);
    }
};

// Some other view class, never on a template.
class OtherView : public BaseUIView {};

TEST_F(UIManagerTest, WakeMakesFourStretchedLayerCanvasesOnTheRootsLayer) {
    const char* names[] = {"Background", "Menu", "Popup", "AlwaysOnTop"};
    // No frame has been run and no view opened, so the layers exist as soon as the manager is
    // added to the root.
    ASSERT_EQ(root->ChildCount(), 4u);
    const engine::Rect screen(0.0f, 0.0f, static_cast<float>(engine::Screen::Width()),
                              static_cast<float>(engine::Screen::Height()));
    // The order is checked along with the names, because LayerRoot() turns an enum value into a
    // child index.
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(names[i]);
        GameObject* layer = root->ChildAt(i);
        EXPECT_EQ(layer->Name(), names[i]);
        EXPECT_NE(layer->GetComponent<engine::Canvas>(), nullptr);
        EXPECT_NE(layer->GetComponent<engine::GraphicRaycaster>(), nullptr);
        EXPECT_EQ(layer->Layer(), kUiLayer);
        EXPECT_EQ(static_cast<engine::RectTransform*>(layer->transform())->WorldRect(), screen);
    }
    EXPECT_EQ(manager->RootCanvas(), rootCanvas);
    // The fixture adds no canvas group itself. The manager needs one, since its input lock makes
    // clicks fail as blocked by a canvas group.
    EXPECT_NE(root->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_FALSE(manager->CanInteract());  // unlocked
}

TEST_F(UIManagerTest, ClosedViewIsParkedAndReopenedFromItsCache) {
    TestView* shop = Open("Shop");
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Identifier(), "Shop");
    EXPECT_EQ(shop->transform()->Parent()->gameObject(), LayerRoot(EUILayer::Popup));
    EXPECT_TRUE(shop->gameObject()->ActiveSelf());

    EXPECT_TRUE(manager->Close(shop));
    EXPECT_FALSE(shop->gameObject()->ActiveSelf());
    EXPECT_EQ(manager->GetCurrentView(), nullptr);
    // A parked view is off the open list, so a second close finds nothing to do; it returns false
    // and, as the last check shows, logs nothing.
    EXPECT_FALSE(manager->Close(shop)) << "not open any more";

    // The same pointer and a single child together show that the parked instance was taken out
    // again and no other was made.
    EXPECT_EQ(Open("Shop"), shop);
    EXPECT_EQ(LayerRoot(EUILayer::Popup)->ChildCount(), 1u);
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(UIManagerTest, DestroyingCloseRemovesTheViewAtTheEndOfTheFrameAndTheNextOpenLogsUnique) {
    // A Ref reads as empty once its object is destroyed, which a raw pointer could not tell.
    Ref<TestView> shop = Open("Shop");
    // Shop is registered without the CanDestroy mark; the explicit request still wins, and the
    // mismatch is only logged.
    ASSERT_TRUE(manager->Close(shop.Get(), /*destroy*/ true));
    EXPECT_TRUE(log().Contains("[UIRoot] Destroy view [Shop] with mark CanDestroy = false"));
    EXPECT_TRUE(shop) << "destroyed at the end of the frame";
    BaseUIView* shown = nullptr;
    // The view leaves the open list at once, although its object lives until the end of the frame.
    EXPECT_FALSE(manager->IsSpecificViewShown("Shop", shown));

    Step();
    EXPECT_FALSE(shop);

    // The identifier's entry outlives the instance, so the fresh one counts as a second copy.
    log().Clear();
    TestView* fresh = Open("Shop");
    ASSERT_NE(fresh, nullptr);
    // Comparing the whole log shows that the error is the only entry; it does not stop the view
    // from opening.
    EXPECT_EQ(log().Messages(), std::vector<std::string>{"[UIRoot] UI [Shop] is Unique!"});
}

TEST_F(UIManagerTest, OpeningAnOpenViewMakesASecondInstanceAndCloseByIdentifierTakesTheBottomOne) {
    struct Case {
        const char* identifier;
        int uniqueErrors;
    } cases[] = {{"Shop", 1}, {"Toast", 0}};
    // Both identifiers go through the same steps. The first open makes the only copy; the second
    // finds it open and makes another, which is an error for Shop and allowed for Toast.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        log().Clear();
        TestView* first = Open(c.identifier);
        TestView* second = Open(c.identifier);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first, second);
        EXPECT_EQ(log().Count(std::string("[UIRoot] UI [") + c.identifier + "] is Unique!"), c.uniqueErrors);
        EXPECT_EQ(manager->GetCurrentViewInLayer(EUILayer::Popup), second);

        EXPECT_TRUE(manager->Close(std::string(c.identifier)));
        // Of the two open copies the one opened first is parked, and the next open takes it back
        // instead of building a third.
        EXPECT_FALSE(first->gameObject()->ActiveSelf());
        EXPECT_EQ(Open(c.identifier), first) << "the instance just parked is reused";
        // Closes both copies by their shared identifier, so the next case starts with nothing
        // open.
        manager->CloseAll(c.identifier);
        EXPECT_TRUE(manager->GetAllOpenedViews().empty());
    }
}

TEST_F(UIManagerTest, MissingTemplateOrTemplateWithoutAViewLogsAndOpensNothing) {
    engine::Resources::RegisterTemplate<engine::RectTransform>("UI/Plain", [](GameObject&, const nlohmann::json&) {});
    for (std::string identifier : {"Nowhere", "Plain"}) {
        SCOPED_TRACE(identifier);
        log().Clear();
        EXPECT_EQ(manager->Open(identifier), nullptr);
        // One failed open leaves two entries: the load puts nothing in the cache, and the push
        // that follows finds nothing there to show.
        EXPECT_EQ(log().Messages(), (std::vector<std::string>{
                                        "[UIRoot] Cannot load UI [" + identifier + "] from Resources",
                                        "[UIRoot] Cannot push view [" + identifier + "] because no cached found",
                                    }));
        EXPECT_FALSE(manager->Close(identifier));
        // Runs a frame first, so that an object due for destruction at its end is no longer
        // counted.
        Step();
        EXPECT_EQ(root->ChildCount(), 4u) << "nothing is left behind but the layer roots";
    }
}

TEST_F(UIManagerTest, OpenAsAnotherClassIsRefusedAndLeavesTheInstanceParked) {
    // The instance is built from the template before its class is compared, so a refusal leaves it
    // parked and not open.
    EXPECT_EQ(manager->Open<OtherView>("Shop"), nullptr);
    EXPECT_TRUE(log().Contains("[UIRoot] Cannot open view [Shop] as " + engine::FullTypeName<OtherView>()));
    log().Clear();
    EXPECT_NE(Open("Shop"), nullptr);
    // A newly built copy would have logged the Unique error, as it does after a destroying close,
    // so silence means reuse.
    EXPECT_TRUE(log().Entries().empty()) << "the parked instance was reused, no second copy";
}

TEST_F(UIManagerTest, OnOpenRunsBeforeTheViewIsListedAndOnCloseWhileItStillIs) {
    Mosskit::UIManager::OnOpenedView.Add([this](BaseUIView*) { trace.push_back("OnOpenedView"); });
    // Samples the state at the moment of the event: whether the manager still lists the view and
    // whether its object is active.
    Mosskit::UIManager::OnClosedView.Add([this](BaseUIView* view) {
        BaseUIView* shown = nullptr;
        trace.push_back(std::string("OnClosedView") +
                        (manager->IsSpecificViewShown("Shop", shown) ? " listed" : " unlisted") +
                        (view->gameObject()->ActiveSelf() ? " active" : " parked"));
    });

    TestView* shop = manager->Open<TestView>("Shop", [this](TestView*) { trace.push_back("onOpened"); });
    manager->Close(shop);

    // On open the view's own hook comes first, then the caller's callback, then the static event.
    // On close the hook runs first, and the event follows once the view is off the list and
    // inactive. Code in OnOpen therefore cannot find its own view through the manager, while code
    // in OnClose can.
    EXPECT_EQ(trace, (std::vector<std::string>{"OnOpen unlisted", "onOpened", "OnOpenedView", "OnClose listed",
                                               "OnClosedView unlisted parked"}));
}

TEST_F(UIManagerTest, CurrentViewIsTheTopOfTheHighestLayerWithAnOpenView) {
    EXPECT_EQ(manager->GetCurrentView(), nullptr);
    EXPECT_FALSE(manager->IsPopupShown());
    TestView* menu = Open("MainMenu");
    TestView* shop = Open("Shop");
    TestView* settings = Open("Settings");
    EXPECT_EQ(manager->GetCurrentView(), settings);
    EXPECT_EQ(manager->GetCurrentView(EUILayer::Menu), menu);
    EXPECT_TRUE(manager->IsPopupShown());
    // The list runs from the lower layer to the higher one and, within a layer, from the first
    // opened to the last.
    EXPECT_EQ(manager->GetAllOpenedViews(), (std::vector<BaseUIView*>{menu, shop, settings}));

    manager->Close(shop);
    EXPECT_EQ(Open("Shop"), shop);
    // Shop was child 0 and Settings child 1; reopening moves Shop to the end, so it is now 1.
    // Without that move it would be the current view and yet be drawn beneath Settings.
    EXPECT_EQ(shop->transform()->GetSiblingIndex(), 1) << "a reopened view draws over the layer's others";
    EXPECT_EQ(manager->GetCurrentView(), shop);

    // Views in the last argument are spared, so of the two open popups only Settings closes.
    manager->CloseAllInLayer(EUILayer::Popup, false, {shop});
    EXPECT_EQ(manager->GetOpenedViewsInLayer(EUILayer::Popup), std::vector<BaseUIView*>{shop});
    manager->CloseCurrentInLayer(EUILayer::Popup);
    // With the popup layer empty, the search falls through to the layer below it.
    EXPECT_EQ(manager->GetCurrentView(), menu);
}

TEST_F(UIManagerTest, HandlersMayCloseAndOpenViewsWhileAnOpenIsAnnounced) {
    std::vector<std::string> events;
    UIManager::OnClosedView.Add([&](BaseUIView* view) { events.push_back("closed " + view->Identifier()); });
    UIManager::OnOpenedView.Add([&](BaseUIView* view) {
        events.push_back("first " + view->Identifier());
        // Stops the recursion: the nested open of "Settings" comes back into this handler, which
        // would otherwise close and reopen it without end.
        if (view->Identifier() != "Shop") return;
        manager->Close(view);
        // Joins from the next dispatch on: it hears "Settings" but not "Shop".
        UIManager::OnOpenedView.Add([&](BaseUIView* later) { events.push_back("late " + later->Identifier()); });
        manager->Open("Settings");
    });
    UIManager::OnOpenedView.Add([&](BaseUIView* view) { events.push_back("second " + view->Identifier()); });

    TestView* shop = Open("Shop");

    // The open of "Settings" is announced in full inside the first handler, the late handler
    // included. Only then does the outer announcement go on with "second Shop": its remaining
    // handler still hears of a view that has been closed meanwhile, and the late one is not added
    // to it.
    EXPECT_EQ(events, (std::vector<std::string>{"first Shop", "closed Shop", "first Settings", "second Settings",
                                                "late Settings", "second Shop"}));
    // Open still returns the instance a handler has closed, so a non-null result does not prove
    // that the view is open.
    EXPECT_FALSE(shop->gameObject()->ActiveSelf());
    EXPECT_EQ(manager->GetCurrentView()->Identifier(), "Settings");
}

TEST_F(UIManagerTest, ClosedHandlerCanReopenTheSameInstance) {
    TestView* reopened = nullptr;
    // When this event fires the view is already parked, so the open in the handler takes the same
    // instance back.
    UIManager::OnClosedView.Add([&](BaseUIView* view) {
        if (reopened == nullptr) reopened = manager->Open<TestView>(view->Identifier());
    });
    TestView* shop = Open("Shop");
    manager->Close(shop);
    EXPECT_EQ(reopened, shop);
    EXPECT_EQ(manager->GetCurrentView(), shop);
}

TEST_F(UIManagerTest, DestroyAllViewCanDestroyJudgesACacheStackByItsTopInstance) {
    // Two parked instances of one identifier; marks changed per instance.
    ASSERT_TRUE(manager->TryCacheView("Toast"));
    // Without the force flag the call returns false once an instance is parked; with it a second
    // one is put on top.
    ASSERT_TRUE(manager->TryCacheView("Toast", /*forceCacheMultiple*/ true));
    EXPECT_FALSE(manager->TryCacheView("Toast")) << "an instance is parked already";
    std::vector<Ref<GameObject>> stack;
    // The children stand in the order they were made, so index 1 is the top of the stack. Refs are
    // kept because the instances may be destroyed below.
    for (size_t i = 0; i < 2; ++i) stack.emplace_back(LayerRoot(EUILayer::Popup)->ChildAt(i));
    auto mark = [&](size_t index, bool canDestroy) {
        stack[index]->GetComponent<TestView>()->_canDestroy = canDestroy;
    };

    mark(0, true);
    mark(1, false);  // the top
    manager->DestroyAllViewCanDestroy();
    // Destruction takes effect at the end of a frame; checked without this step, a doomed instance
    // would still look alive.
    Step();
    ASSERT_TRUE(stack[0] && stack[1]) << "a top without the mark keeps the whole stack";

    mark(0, false);
    mark(1, true);
    manager->DestroyAllViewCanDestroy();
    Step();
    EXPECT_FALSE(stack[0] || stack[1]) << "a marked top takes the whole stack";
    // The lower instance had no mark when it went, and still no CanDestroy message was logged.
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(UIManagerTest, DestroyAllViewCanDestroyClosesOnlyMarkedOpenViews) {
    Ref<TestView> loading = Open("Loading");
    Ref<TestView> shop = Open("Shop");
    std::vector<std::string> closed;
    UIManager::OnClosedView.Add([&](BaseUIView* view) { closed.push_back(view->Identifier()); });

    // Loading is marked but open, so a call that leaves open views out must not touch it.
    manager->DestroyAllViewCanDestroy(/*includeOpened*/ false);
    EXPECT_TRUE(closed.empty());

    // The marked view goes through a regular close, as the event shows, and is then destroyed;
    // Shop has no mark and stays open.
    manager->DestroyAllViewCanDestroy(/*includeOpened*/ true, /*includeCached*/ false);
    Step();
    EXPECT_EQ(closed, std::vector<std::string>{"Loading"});
    EXPECT_FALSE(loading);
    EXPECT_EQ(manager->GetCurrentView(), shop.Get());
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(UIManagerTest, AsyncOpenLocksInputWhileLoadingAndReleasesOnEveryPath) {
    struct Case {
        const char* identifier;
        bool opens;
    } cases[] = {{"Shop", true}, {"Nowhere", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        engine::Task<TestView*> task = manager->OpenAsync<TestView>(c.identifier);
        // CanInteract() reads true while the lock is held.
        EXPECT_TRUE(manager->CanInteract()) << "locked during the load";
        EXPECT_FALSE(task.IsCompleted());
        ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 5));
        // A failed load has to release the lock as well, or one missing template would leave the
        // UI blocked.
        EXPECT_FALSE(manager->CanInteract());
        EXPECT_EQ(task.Result() != nullptr, c.opens);
    }
    EXPECT_TRUE(log().Contains("[UIRoot] Cannot load UI [Nowhere] from Resources"));
}

// Runs an action in its first update, before the frame's routines resume.
class UpdateOnce : public engine::Behaviour {
public:
    std::function<void()> action;

protected:
    void Update() override {
        // The exchange empties the member before the call, so later updates find nothing to run.
        if (action) std::exchange(action, {})();
    }
};

TEST_F(UIManagerTest, OverlappingAsyncOpensKeepTheLockUntilBothAreDone) {
    engine::Task<BaseUIView*> first = manager->OpenAsync("Shop");
    engine::Task<BaseUIView*> second;
    // Starting the second open from within the step puts it behind the first, which creates the
    // moment this test needs: one finished, the other still loading. A lock released outright by
    // the first would be gone by then.
    Spawn<UpdateOnce>()->action = [&] { second = manager->OpenAsync("Settings"); };

    Step();
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_FALSE(second.IsCompleted());
    EXPECT_TRUE(manager->CanInteract()) << "the second open still holds the lock";

    ASSERT_TRUE(StepUntil([&] { return second.IsCompleted(); }, 5));
    EXPECT_FALSE(manager->CanInteract());
    EXPECT_EQ(manager->GetOpenedViewsInLayer(EUILayer::Popup),
              (std::vector<BaseUIView*>{first.Result(), second.Result()}));
}

}  // namespace
