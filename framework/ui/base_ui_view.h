#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/enum_names.h"
#include "engine/core/object.h"

#include <cstdint>
#include <string>

namespace engine {
class CanvasGroup;
}

namespace Mosskit {

// The layers views are shown on, in draw order from bottom to top.
enum class EUILayer : int32_t {
    Background = 0,
    Menu = 1,
    Popup = 2,
    AlwaysOnTop = 3,
};

// Base of every screen and popup: the component on the root of a view template ("UI/<id>").
// UIManager owns the instances: it creates them under the root of their layer, shows and parks
// them, and calls the hooks below. Views that override OnOpen or OnClose call the base first.
class BaseUIView : public engine::Behaviour {
public:
    // Editor settings of the template.
    EUILayer _uiLayer = EUILayer::Background;
    bool _isUnique = true;     // only logged when a second instance is made
    bool _canDestroy = false;  // may be destroyed without an error line; DestroyAllViewCanDestroy takes it

    EUILayer UILayer() const { return _uiLayer; }
    bool IsUnique() const { return _isUnique; }
    bool CanDestroy() const { return _canDestroy; }

    // The identifier the manager loaded this instance under.
    const std::string& Identifier() const { return _identifier; }
    void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }

    // The canvas group on the view's object, added on first use when there is none.
    engine::CanvasGroup* CanvasGroup();

    // Closes this instance through the manager (nothing when there is no manager).
    virtual void CloseSelf(bool destroy = false);
    // Called on the top view when the back key is pressed.
    virtual void HandleOnKeyBack() {}
    // Called each time the view is shown, before it joins its layer's open list.
    virtual void OnOpen() {}
    // Called each time the view is closed, while it is still in its layer's open list.
    virtual void OnClose() {}

private:
    std::string _identifier;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Mosskit

ENGINE_ENUM_NAMES(Mosskit::EUILayer, Background, Menu, Popup, AlwaysOnTop);
