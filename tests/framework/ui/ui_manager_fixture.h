/*
 * Builds a UI root with its manager and lets a test define view templates by identifier, open them
 * and see what their hooks saw. RegisterView stores a builder under "UI/<id>"; it sets the layer
 * and flags on a TestView and points it at the fixture's trace. Open then goes through the
 * manager, so a view has to be registered first. Hook notes from different views land in one
 * vector, in the order in which they happened.
 */
#pragma once

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/rect_transform_extension.h"
#include "framework/ui/base_ui_view.h"
#include "framework/ui/ui_manager.h"
#include "tests/support/ui_fixture.h"

#include <string>
#include <vector>

namespace ui_testing {

// A view that counts back-key presses and notes, in the shared trace, what its hooks saw.
class TestView : public Mosskit::BaseUIView {
public:
    std::vector<std::string>* trace = nullptr;
    int backPresses = 0;

    void HandleOnKeyBack() override { ++backPresses; }
    void OnOpen() override {
        BaseUIView::OnOpen();
        Note("OnOpen");
    }
    void OnClose() override {
        BaseUIView::OnClose();
        Note("OnClose");
    }

private:
    void Note(const std::string& hook) {
        // Lets a view that was given no trace run its hooks without recording.
        if (trace == nullptr) return;
        Mosskit::BaseUIView* shown = nullptr;
        // Compares the pointer as well as the identifier, because two open instances can share an
        // identifier and the lookup hands back one of them.
        const bool listed = Mosskit::UIManager::I()->IsSpecificViewShown(Identifier(), shown) && shown == this;
        trace->push_back(hook + (listed ? " listed" : " unlisted"));
    }
};

// The UI root "UIRoot" (layer 5) with its canvas and the manager, and view templates "UI/<id>":
// a TestView stretched over its layer with a button "Button" at the centre of the screen.
class UIManagerFixture : public testing_support::UiFixture {
protected:
    static constexpr int kUiLayer = 5;

    UIManagerFixture() {
        root = engine::GameObject::CreateWith<engine::RectTransform>("UIRoot");
        root->SetLayer(kUiLayer);
        rootCanvas = root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
        manager = root->AddComponent<Mosskit::UIManager>();
    }

    void RegisterView(const std::string& identifier, Mosskit::EUILayer layer, bool unique = true,
                      bool canDestroy = false) {
        // The flags are captured by value because they are parameters of this call; the fixture is
        // captured by pointer and has to outlive the builder's use.
        engine::Resources::RegisterTemplate<engine::RectTransform>(
            "UI/" + identifier, [this, layer, unique, canDestroy](engine::GameObject& view, const nlohmann::json&) {
                Mosskit::RectTransformExtension::StretchFullParent(
                    *static_cast<engine::RectTransform*>(view.transform()));
                auto* component = view.AddComponent<TestView>();
                component->_uiLayer = layer;
                component->_isUnique = unique;
                component->_canDestroy = canDestroy;
                component->trace = &trace;
                MakeButton("Button", view.transform(), {960.0f, 540.0f});
            });
    }

    TestView* Open(const std::string& identifier) { return manager->Open<TestView>(identifier); }
    // The enum value doubles as the child index, so this holds while the root's first children are
    // the layer roots in enum order.
    engine::GameObject* LayerRoot(Mosskit::EUILayer layer) const { return root->ChildAt(static_cast<size_t>(layer)); }

    engine::GameObject* root = nullptr;
    engine::Canvas* rootCanvas = nullptr;
    Mosskit::UIManager* manager = nullptr;
    std::vector<std::string> trace;
};

}  // namespace ui_testing
