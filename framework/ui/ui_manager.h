#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/type_name.h"
#include "framework/core/ordered_map.h"
#include "framework/core/singleton_mono.h"
#include "framework/ui/base_ui_view.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
struct Template;
}  // namespace engine

namespace Mosskit {

// Owns every view of the app for its whole life. A scene singleton on the UI root object (which
// carries the root Canvas): at wake-up it makes one child canvas per EUILayer, stretched over its
// own rectangle, and a canvas group whose blocksRaycasts is the UI input lock. Views are loaded
// from the templates "<_uiRootPath>/<identifier>", kept per identifier in a cache of inactive
// instances, shown on their layer and parked again (or destroyed) on close. Every update it routes
// the back key (Escape) to the top view, at most once per 0.15 s of unscaled time, so it works
// while the game's time scale is 0.
//
// All errors are log lines with the manager as context (the one exception is the unknown lock
// owner, logged without context); no operation throws for them. Views handed out are valid for the
// caller's frame; callers must not destroy views themselves.
class UIManager final : public SingletonMono<UIManager> {
public:
    // The callback of Open<T>; T is named explicitly or defaults to BaseUIView.
    template <class T>
    using OpenedCallback = std::type_identity_t<std::function<void(T*)>>;

    // Raised at the end of an open, after the view joined its layer's list and after the caller's
    // callback. Handlers may open and close views (dispatch works on a snapshot).
    static engine::Event<BaseUIView*> OnOpenedView;
    // Raised at the end of a close, after the view left its layer's list and, for a plain close,
    // after it was parked in its cache. For a destroying close the view still exists until the end
    // of the frame.
    static engine::Event<BaseUIView*> OnClosedView;

    // Editor setting: the folder of the view templates.
    std::string _uiRootPath = "UI";

    // The Canvas on the manager's own object; null when it has none or before wake-up.
    engine::Canvas* RootCanvas() const { return _rootCanvas.Get(); }
    // True while input is LOCKED (the root canvas group lets raycasts through); the back key is only
    // routed while this is false.
    bool CanInteract() const;

    // Makes sure one inactive instance is cached (TryCacheView), then opens the top cached
    // instance: activated, moved on top of its layer, OnOpen, joins its layer's list, onOpened,
    // OnOpenedView. Null, with an error, when none could be cached or the cached one is not a T.
    template <class T = BaseUIView>
    T* Open(const std::string& identifier, OpenedCallback<T> onOpened = {});
    // The same with an asynchronous load. With controlInteract the input is locked, with the manager
    // as owner, for as long as the load takes (released on every path).
    template <class T = BaseUIView>
    engine::Task<T*> OpenAsync(std::string identifier, OpenedCallback<T> onOpened = {}, bool controlInteract = true);
    // Makes one more inactive instance when the identifier has none cached, or always with
    // forceCacheMultiple; true when one was made. A second instance of a unique template is made
    // all the same, after the error "UI [<id>] is Unique!".
    bool TryCacheView(const std::string& identifier, bool forceCacheMultiple = false);
    // The same with the asynchronous resource load, polled once per frame.
    engine::Task<bool> TryCacheViewAsync(std::string identifier, bool forceCacheMultiple = false);

    // Closes that instance: OnClose (still listed), leaves its layer's list, then is destroyed (at
    // the end of the frame) or deactivated and parked, then OnClosedView. False, with no hook and
    // no event, when it is not open.
    bool Close(BaseUIView* view, bool destroy = false);
    // Closes the first open view with that identifier (IsSpecificViewShown's order); false if none.
    bool Close(const std::string& identifier, bool destroy = false);
    void CloseCurrentInLayer(EUILayer layer, bool destroy = false);
    // Closes the open views with that identifier, lower layers first and bottom to top, except those
    // in ignoreList.
    void CloseAll(const std::string& identifier, bool destroy = false, const std::vector<BaseUIView*>& ignoreList = {});
    // Closes the layer's open views bottom to top, except those in ignoreList.
    void CloseAllInLayer(EUILayer layer, bool destroy = false, const std::vector<BaseUIView*>& ignoreList = {});
    // Closes with destroy every open view marked CanDestroy, and destroys every cached stack whose
    // top instance is marked CanDestroy (the whole stack, whatever the marks below the top).
    void DestroyAllViewCanDestroy(bool includeOpened = true, bool includeCached = true);

    // Layers in value order, each from its bottom view up; the first view with that identifier.
    bool IsSpecificViewShown(const std::string& identifier, BaseUIView*& view) const;
    bool IsPopupShown() const;
    // From topLayer down to Background, the top view of the first layer with an open view.
    BaseUIView* GetCurrentView(EUILayer topLayer = EUILayer::AlwaysOnTop) const;
    BaseUIView* GetCurrentViewInLayer(EUILayer layer) const;
    // Fresh lists, bottom to top; layers in value order.
    std::vector<BaseUIView*> GetOpenedViewsInLayer(EUILayer layer) const;
    std::vector<BaseUIView*> GetAllOpenedViews() const;
    std::vector<BaseUIView*> GetOpenedViewsWithIdentifier(const std::string& identifier) const;
    // The touch is over a UI object, or any UI graphic lies under the pointer.
    bool IsPointerOverUIObject() const;

    // Locks UI input; a given owner is recorded (again when repeated).
    void DisableInteract(const engine::Object* registerObject = nullptr);
    // Removes one occurrence of the owner (force: every owner), then unlocks when no owner remains.
    // An owner that holds no lock is logged as "Cannot find register: <name>" without context.
    void EnableInteract(const engine::Object* registerObject = nullptr, bool force = false);

    // Native OS dialogs. The callbacks run when a button is pressed (the frame after, as the
    // platform delivers them); an empty one is allowed.
    void OpenSystemPopupInfo(std::string title, std::string message, std::string ok, std::function<void()> onOk);
    void OpenSystemPopupConfirm(std::string title, std::string message, std::string yes, std::string no,
                                std::function<void(bool)> onResult);

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    using ViewList = std::vector<engine::Ref<BaseUIView>>;
    using ViewFilter = bool (*)(BaseUIView*);
    static constexpr size_t kLayerCount = 4;

    template <class T>
    static bool IsA(BaseUIView* view) {
        return dynamic_cast<T*>(view) != nullptr;
    }
    template <class T>
    static std::function<void(BaseUIView*)> Untyped(std::function<void(T*)> callback) {
        if (!callback) return {};
        return [callback = std::move(callback)](BaseUIView* view) { callback(static_cast<T*>(view)); };
    }

    // The open step, shared by Open and OpenAsync.
    BaseUIView* OpenCached(const std::string& identifier, ViewFilter isWanted, const std::string& typeName,
                           const std::function<void(BaseUIView*)>& onOpened);
    engine::Task<BaseUIView*> OpenCachedAsync(std::string identifier, ViewFilter isWanted, std::string typeName,
                                              std::function<void(BaseUIView*)> onOpened, bool controlInteract);
    // Cache step 1: false when nothing needs loading; `existed` tells whether the entry was there.
    bool BeginCacheStep(const std::string& identifier, bool forceCacheMultiple, bool& existed);
    // Cache steps 2 to 4 with the loaded template (null: missing).
    bool FinishCacheStep(const std::string& identifier, const engine::Template* original, bool existed);
    std::string TemplatePath(const std::string& identifier) const;
    ViewList& CacheStack(const std::string& identifier);
    // Null for a value outside EUILayer.
    ViewList* OpenList(EUILayer layer);
    const ViewList* OpenList(EUILayer layer) const;
    engine::RectTransform* LayerRoot(EUILayer layer) const;
    void LogMissingLayer(const std::string& identifier, EUILayer layer);

    engine::Ref<engine::Canvas> _rootCanvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    OrderedMap<std::string, ViewList> _cachedView;  // the back of a list is the top of its stack
    std::array<ViewList, kLayerCount> _openedView;  // by layer value; the back is the layer's top
    std::array<engine::Ref<engine::RectTransform>, kLayerCount> _layerRectTfDict;
    float _nextCheckTime = 0.0f;                     // unscaled seconds
    std::vector<int64_t> _disableInteractRegisters;  // instance ids of the lock owners, repeats kept
    bool _hasFocus = true;
};

template <class T>
T* UIManager::Open(const std::string& identifier, OpenedCallback<T> onOpened) {
    static_assert(std::is_base_of_v<BaseUIView, T>);
    TryCacheView(identifier, false);
    return static_cast<T*>(OpenCached(identifier, &IsA<T>, engine::FullTypeName<T>(), Untyped<T>(std::move(onOpened))));
}

template <class T>
engine::Task<T*> UIManager::OpenAsync(std::string identifier, OpenedCallback<T> onOpened, bool controlInteract) {
    static_assert(std::is_base_of_v<BaseUIView, T>);
    BaseUIView* view = co_await OpenCachedAsync(std::move(identifier), &IsA<T>, engine::FullTypeName<T>(),
                                                Untyped<T>(std::move(onOpened)), controlInteract);
    co_return static_cast<T*>(view);
}

}  // namespace Mosskit
