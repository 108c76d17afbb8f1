#include "framework/ui/ui_manager.h"

#include "engine/content/resources.h"
#include "engine/core/game_object.h"
#include "engine/core/safe_call.h"
#include "engine/core/static_state.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/sdk/native_dialogs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/logger.h"
#include "framework/core/rect_transform_extension.h"
#include "framework/core/scene_object_extension.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>

namespace Mosskit {

engine::Event<BaseUIView*> UIManager::OnOpenedView;
engine::Event<BaseUIView*> UIManager::OnClosedView;

namespace {
const engine::StaticReset kEventsReset([] {
    UIManager::OnOpenedView.Clear();
    UIManager::OnClosedView.Clear();
});

// Real-time spacing of the back-key checks.
constexpr float kBackKeyInterval = 0.15f;

// Views the caller destroyed against the rules read null; they are dropped rather than handed out.
void DropDestroyed(std::vector<engine::Ref<BaseUIView>>& views) {
    std::erase_if(views, [](const engine::Ref<BaseUIView>& view) { return !view; });
}

bool Contains(const std::vector<engine::Ref<BaseUIView>>& views, const BaseUIView* view) {
    return std::any_of(views.begin(), views.end(),
                       [view](const engine::Ref<BaseUIView>& entry) { return entry == view; });
}

bool IsIgnored(const std::vector<BaseUIView*>& ignoreList, const BaseUIView* view) {
    return std::find(ignoreList.begin(), ignoreList.end(), view) != ignoreList.end();
}

std::vector<BaseUIView*> Live(const std::vector<engine::Ref<BaseUIView>>& views) {
    std::vector<BaseUIView*> result;
    for (const auto& view : views)
        if (view) result.push_back(view.Get());
    return result;
}

const nlohmann::json& NoParams() {
    static const nlohmann::json params = nlohmann::json::object();
    return params;
}
}  // namespace

bool UIManager::CanInteract() const { return _canvasGroup && !_canvasGroup->blocksRaycasts; }

void UIManager::Awake() {
    SingletonMono<UIManager>::Awake();
    _rootCanvas = GetComponent<engine::Canvas>();
    for (EUILayer layer : engine::EnumValues<EUILayer>()) {
        engine::GameObject* root =
            engine::GameObject::CreateWith<engine::RectTransform>(engine::EnumName(layer), transform());
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::GraphicRaycaster>();
        auto* rect = static_cast<engine::RectTransform*>(root->transform());
        RectTransformExtension::StretchFullParent(*rect);
        const auto index = static_cast<size_t>(layer);
        _layerRectTfDict[index] = rect;
        _openedView[index].clear();
    }
    _canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    SceneObjectExtension::SetLayerRecursively(*gameObject(), gameObject()->Layer());
}

void UIManager::Update() {
    if (CanInteract() || !_hasFocus || !engine::Input::AnyKeyDown()) return;
    // Any key or button spends the check, not only the back key.
    const float now = engine::Time::UnscaledTime();
    if (!(_nextCheckTime < now)) return;
    _nextCheckTime = now + kBackKeyInterval;
    BaseUIView* top = GetCurrentView(EUILayer::AlwaysOnTop);
    if (top != nullptr && engine::Input::GetKey(engine::KeyCode::Escape)) top->HandleOnKeyBack();
}

void UIManager::OnApplicationFocus(bool focused) { _hasFocus = focused; }

// ---------------------------------------------------------------- cache

std::string UIManager::TemplatePath(const std::string& identifier) const {
    if (_uiRootPath.empty()) return identifier;
    if (_uiRootPath.back() == '/') return _uiRootPath + identifier;
    return _uiRootPath + "/" + identifier;
}

UIManager::ViewList& UIManager::CacheStack(const std::string& identifier) {
    if (ViewList* stack = _cachedView.Find(identifier)) return *stack;
    _cachedView.Add(identifier, {});
    return *_cachedView.Find(identifier);
}

bool UIManager::BeginCacheStep(const std::string& identifier, bool forceCacheMultiple, bool& existed) {
    ViewList* stack = _cachedView.Find(identifier);
    existed = stack != nullptr;
    if (stack == nullptr) {
        _cachedView.Add(identifier, {});
        return true;
    }
    DropDestroyed(*stack);
    return forceCacheMultiple || stack->empty();
}

bool UIManager::FinishCacheStep(const std::string& identifier, const engine::Template* original, bool existed) {
    if (original == nullptr) {
        Logger::LogError("Cannot load UI [" + identifier + "] from Resources", this);
        return false;
    }
    // The template's own settings (layer, unique) decide where and how the copy is made, so the copy
    // is built asleep first and only woken once it hangs under its layer root.
    engine::GameObject* copy = original->makeRoot(original->name + "(Clone)", transform());
    engine::Ref<engine::GameObject> alive(copy);
    if (original->builder) engine::SafeCall(this, [&] { original->builder(*copy, NoParams()); });
    if (!alive) return false;
    BaseUIView* view = copy->GetComponent<BaseUIView>();
    if (view == nullptr) {
        // A template without a view is no view template, as if it were missing.
        engine::Destroy(copy);
        Logger::LogError("Cannot load UI [" + identifier + "] from Resources", this);
        return false;
    }
    if (existed && view->IsUnique()) Logger::LogError("UI [" + identifier + "] is Unique!", this);
    engine::RectTransform* root = LayerRoot(view->UILayer());
    if (root == nullptr) {
        engine::Destroy(copy);
        LogMissingLayer(identifier, view->UILayer());
        return false;
    }
    copy->transform()->SetParent(root, false);
    engine::Ref<BaseUIView> instance(view);
    copy->Resume();
    if (!instance) return false;
    instance->SetIdentifier(identifier);
    copy->SetActive(false);
    // Looked up again: the copy's own hooks may have cached other views meanwhile.
    CacheStack(identifier).push_back(instance);
    return true;
}

bool UIManager::TryCacheView(const std::string& identifier, bool forceCacheMultiple) {
    bool existed = false;
    if (!BeginCacheStep(identifier, forceCacheMultiple, existed)) return false;
    return FinishCacheStep(identifier, engine::Resources::LoadTemplate(TemplatePath(identifier)), existed);
}

engine::Task<bool> UIManager::TryCacheViewAsync(std::string identifier, bool forceCacheMultiple) {
    engine::Ref<UIManager> self(this);
    bool existed = false;
    if (!BeginCacheStep(identifier, forceCacheMultiple, existed)) co_return false;
    engine::Task<const engine::Template*> request = engine::Resources::LoadTemplateAsync(TemplatePath(identifier));
    while (!request.IsCompleted()) co_await engine::NextFrame{};
    if (!self) co_return false;
    co_return self->FinishCacheStep(identifier, request.Result(), existed);
}

// ---------------------------------------------------------------- open

BaseUIView* UIManager::OpenCached(const std::string& identifier, ViewFilter isWanted, const std::string& typeName,
                                  const std::function<void(BaseUIView*)>& onOpened) {
    ViewList* stack = _cachedView.Find(identifier);
    if (stack != nullptr) DropDestroyed(*stack);
    if (stack == nullptr || stack->empty()) {
        Logger::LogError("Cannot push view [" + identifier + "] because no cached found", this);
        return nullptr;
    }
    engine::Ref<BaseUIView> view = stack->back();
    // Checked before popping, so a wrong type leaves the instance parked instead of losing it.
    if (!isWanted(view.Get())) {
        Logger::LogError(fmt::format("Cannot open view [{0}] as {1}", identifier, typeName), this);
        return nullptr;
    }
    if (OpenList(view->UILayer()) == nullptr) {
        LogMissingLayer(identifier, view->UILayer());
        return nullptr;
    }
    stack->pop_back();
    view->gameObject()->SetActive(true);
    if (!view) return nullptr;
    view->transform()->SetAsLastSibling();
    // OnOpen runs before the view counts as open.
    view->OnOpen();
    if (!view) return nullptr;
    if (ViewList* list = OpenList(view->UILayer())) list->push_back(view);
    if (onOpened) onOpened(view.Get());
    if (!view) return nullptr;
    OnOpenedView.Invoke(view.Get());
    return view.Get();
}

engine::Task<BaseUIView*> UIManager::OpenCachedAsync(std::string identifier, ViewFilter isWanted, std::string typeName,
                                                     std::function<void(BaseUIView*)> onOpened, bool controlInteract) {
    engine::Ref<UIManager> self(this);
    if (controlInteract) DisableInteract(this);
    std::exception_ptr failure;
    try {
        co_await TryCacheViewAsync(identifier, false);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return nullptr;
    // The lock is released whatever the load did.
    if (controlInteract) self->EnableInteract(self.Get());
    if (failure) std::rethrow_exception(failure);
    co_return self->OpenCached(identifier, isWanted, typeName, onOpened);
}

// ---------------------------------------------------------------- close

bool UIManager::Close(BaseUIView* view, bool destroy) {
    if (!engine::IsAlive(view)) return false;
    const ViewList* open = OpenList(view->UILayer());
    if (open == nullptr || !Contains(*open, view)) return false;
    engine::Ref<BaseUIView> alive(view);
    // OnClose runs while the view still counts as open.
    view->OnClose();
    if (!alive) return false;
    if (ViewList* list = OpenList(view->UILayer())) {
        auto found = std::find(list->begin(), list->end(), alive);
        if (found != list->end()) list->erase(found);
        DropDestroyed(*list);
    }
    if (destroy) {
        if (!view->CanDestroy())
            Logger::LogError("Destroy view [" + view->Identifier() + "] with mark CanDestroy = false", this);
        engine::Destroy(view->gameObject());
    } else {
        view->gameObject()->SetActive(false);
        if (!alive) return false;
        CacheStack(view->Identifier()).push_back(alive);
    }
    OnClosedView.Invoke(view);
    return true;
}

bool UIManager::Close(const std::string& identifier, bool destroy) {
    BaseUIView* view = nullptr;
    if (!IsSpecificViewShown(identifier, view)) return false;
    Close(view, destroy);
    return true;
}

void UIManager::CloseCurrentInLayer(EUILayer layer, bool destroy) {
    if (BaseUIView* top = GetCurrentViewInLayer(layer)) Close(top, destroy);
}

void UIManager::CloseAll(const std::string& identifier, bool destroy, const std::vector<BaseUIView*>& ignoreList) {
    for (BaseUIView* view : GetOpenedViewsWithIdentifier(identifier))
        if (!IsIgnored(ignoreList, view)) Close(view, destroy);
}

void UIManager::CloseAllInLayer(EUILayer layer, bool destroy, const std::vector<BaseUIView*>& ignoreList) {
    for (BaseUIView* view : GetOpenedViewsInLayer(layer))
        if (!IsIgnored(ignoreList, view)) Close(view, destroy);
}

void UIManager::DestroyAllViewCanDestroy(bool includeOpened, bool includeCached) {
    if (includeOpened) {
        std::vector<engine::Ref<BaseUIView>> doomed;
        for (BaseUIView* view : GetAllOpenedViews())
            if (view->CanDestroy()) doomed.emplace_back(view);
        for (const auto& view : doomed) Close(view.Get(), true);
    }
    if (includeCached) {
        std::vector<std::string> identifiers;
        for (const auto& entry : _cachedView) identifiers.push_back(entry.first);
        std::vector<engine::Ref<BaseUIView>> doomed;
        for (const std::string& identifier : identifiers) {
            ViewList& stack = CacheStack(identifier);
            DropDestroyed(stack);
            // The top instance speaks for the whole stack.
            if (stack.empty() || !stack.back()->CanDestroy()) continue;
            doomed.insert(doomed.end(), stack.rbegin(), stack.rend());
            stack.clear();
        }
        for (const auto& view : doomed)
            if (view) engine::Destroy(view->gameObject());
    }
}

// ---------------------------------------------------------------- queries

UIManager::ViewList* UIManager::OpenList(EUILayer layer) {
    const auto index = static_cast<size_t>(layer);
    return index < kLayerCount ? &_openedView[index] : nullptr;
}

const UIManager::ViewList* UIManager::OpenList(EUILayer layer) const {
    const auto index = static_cast<size_t>(layer);
    return index < kLayerCount ? &_openedView[index] : nullptr;
}

engine::RectTransform* UIManager::LayerRoot(EUILayer layer) const {
    const auto index = static_cast<size_t>(layer);
    return index < kLayerCount ? _layerRectTfDict[index].Get() : nullptr;
}

void UIManager::LogMissingLayer(const std::string& identifier, EUILayer layer) {
    Logger::LogError(fmt::format("Cannot find layer [{0}] for UI [{1}]", engine::EnumName(layer), identifier), this);
}

bool UIManager::IsSpecificViewShown(const std::string& identifier, BaseUIView*& view) const {
    for (BaseUIView* open : GetAllOpenedViews()) {
        if (open->Identifier() == identifier) {
            view = open;
            return true;
        }
    }
    view = nullptr;
    return false;
}

bool UIManager::IsPopupShown() const { return GetCurrentViewInLayer(EUILayer::Popup) != nullptr; }

BaseUIView* UIManager::GetCurrentView(EUILayer topLayer) const {
    for (auto layer = static_cast<int32_t>(topLayer); layer >= 0; --layer)
        if (BaseUIView* top = GetCurrentViewInLayer(static_cast<EUILayer>(layer))) return top;
    return nullptr;
}

BaseUIView* UIManager::GetCurrentViewInLayer(EUILayer layer) const {
    const ViewList* list = OpenList(layer);
    if (list == nullptr) return nullptr;
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if (*it) return it->Get();
    return nullptr;
}

std::vector<BaseUIView*> UIManager::GetOpenedViewsInLayer(EUILayer layer) const {
    const ViewList* list = OpenList(layer);
    return list != nullptr ? Live(*list) : std::vector<BaseUIView*>{};
}

std::vector<BaseUIView*> UIManager::GetAllOpenedViews() const {
    std::vector<BaseUIView*> all;
    for (const ViewList& list : _openedView) {
        std::vector<BaseUIView*> views = Live(list);
        all.insert(all.end(), views.begin(), views.end());
    }
    return all;
}

std::vector<BaseUIView*> UIManager::GetOpenedViewsWithIdentifier(const std::string& identifier) const {
    std::vector<BaseUIView*> found;
    for (BaseUIView* view : GetAllOpenedViews())
        if (view->Identifier() == identifier) found.push_back(view);
    return found;
}

bool UIManager::IsPointerOverUIObject() const {
    engine::EventSystem& events = engine::EventSystem::Current();
    if (events.IsPointerOverGameObject()) return true;
    const engine::Vector3 pointer = engine::Input::MousePosition();
    return !events.RaycastAll({pointer.x, pointer.y}).empty();
}

// ---------------------------------------------------------------- input lock

void UIManager::DisableInteract(const engine::Object* registerObject) {
    if (registerObject != nullptr) _disableInteractRegisters.push_back(registerObject->InstanceId());
    if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
}

void UIManager::EnableInteract(const engine::Object* registerObject, bool force) {
    if (force) {
        _disableInteractRegisters.clear();
    } else if (registerObject != nullptr) {
        auto found =
            std::find(_disableInteractRegisters.begin(), _disableInteractRegisters.end(), registerObject->InstanceId());
        if (found != _disableInteractRegisters.end()) {
            _disableInteractRegisters.erase(found);
        } else {
            Logger::LogError(fmt::format("Cannot find register: {0}", registerObject->Name()));
        }
    }
    if (_disableInteractRegisters.empty() && _canvasGroup) _canvasGroup->blocksRaycasts = true;
}

// ---------------------------------------------------------------- native dialogs

void UIManager::OpenSystemPopupInfo(std::string title, std::string message, std::string ok,
                                    std::function<void()> onOk) {
    engine::NativeDialogs::Current().ShowInfo(std::move(title), std::move(message), std::move(ok), std::move(onOk));
}

void UIManager::OpenSystemPopupConfirm(std::string title, std::string message, std::string yes, std::string no,
                                       std::function<void(bool)> onResult) {
    engine::NativeDialogs::Current().ShowConfirm(std::move(title), std::move(message), std::move(yes), std::move(no),
                                                 std::move(onResult));
}

}  // namespace Mosskit
