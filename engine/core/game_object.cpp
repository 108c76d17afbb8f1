/*
 * Builds the object tree and keeps the cached _activeInHierarchy flag in step with an object's own
 * flags, its parent and its scene. Creation, Resume, SetActive and the move to the kept scene all
 * end in RefreshActivation, which switches the components and then recurses into the children.
 * Ownership sits in the vectors of a parent or, for roots, of a scene, so links must be set before
 * activation is refreshed. Destruction is handed to the current World.
 */
#include "engine/core/game_object.h"

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : _name(std::move(name)) {
    // Taken before the move below empties `transform`; the Transform thus becomes component 0.
    _transform = transform.get();
    transform->_gameObject = this;
    _components.push_back(std::move(transform));
}

// Components are popped one by one because vector::clear promises no order of destruction.
GameObject::~GameObject() {
    // Children first, then components in reverse order of adding: a component may refer to an
    // earlier one (its transform) while it is torn down.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), std::make_unique<Transform>()));
    return Attach(std::move(object), parent, false);
}

GameObject* GameObject::CreateSuspended(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), std::make_unique<Transform>()));
    // The flag makes RefreshActivation compute false, so components added before Resume are stored
    // but not activated.
    return Attach(std::move(object), parent, true);
}

void GameObject::Resume() {
    if (!_suspended) return;
    _suspended = false;
    RefreshActivation();
}

GameObject* GameObject::Attach(std::unique_ptr<GameObject> object, Transform* parent, bool suspended) {
    GameObject* raw = object.get();
    raw->_suspended = suspended;
    if (parent != nullptr) {
        GameObject* owner = parent->gameObject();
        raw->_parent = owner;
        raw->SetSceneRecursive(owner->_scene);
        owner->_children.push_back(std::move(object));
    } else {
        Scene* scene = World::Current().CreationScene();
        raw->SetSceneRecursive(scene);
        scene->_roots.push_back(std::move(object));
    }
    // Needs the parent and scene set above. Under a scene that is still being built this changes
    // nothing, and SceneManager::Build wakes the root later.
    raw->RefreshActivation();
    return raw;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    // On a sleeping object the component is only stored; RefreshActivation activates it when the
    // object wakes.
    if (_activeInHierarchy) raw->Activate();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A game object's layer must be between 0 and 31.", this);
        return;
    }
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Under an inactive parent only _activeSelf changes: the computed state stays false, so no
    // hook runs.
    RefreshActivation();
}

bool GameObject::ParentActive() const {
    // The parent's cached flag already covers its ancestors, which is why RefreshActivation
    // updates it before visiting children.
    if (_parent != nullptr) return _parent->_activeInHierarchy;
    return _scene != nullptr && _scene->_loaded;
}

void GameObject::RefreshActivation() {
    // A deferred Destroy leaves the object working until the end of the frame; only the actual
    // destruction takes it out of the hierarchy's activity.
    bool active = _activeSelf && !_suspended && !_dying && ParentActive();
    // An unchanged state also ends the recursion, so the subtree below is not visited.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    // Index loops with re-checks: hooks may add components or children, or flip activation again.
    if (active) {
        for (size_t i = 0; i < _components.size() && _activeInHierarchy; ++i) _components[i]->Activate();
    } else {
        for (size_t i = 0; i < _components.size() && !_activeInHierarchy; ++i) {
            Component* component = _components[i].get();
            component->Deactivate();
            if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->StopAllRoutines();
        }
    }
    // If a hook flipped the state back, the nested call has already handled the children and this
    // outer pass must stop.
    if (_children.empty() || _activeInHierarchy != active) return;
    // A snapshot of the children: a hook may reparent or destroy one of them meanwhile.
    std::vector<Ref<GameObject>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    for (auto& child : children) {
        if (_activeInHierarchy != active) return;
        GameObject* object = child.Get();
        // Skips a child that a hook has destroyed or moved to another parent.
        if (object != nullptr && object->_parent == this) object->RefreshActivation();
    }
}

void GameObject::SetSceneRecursive(Scene* scene) {
    _scene = scene;
    for (auto& child : _children) child->SetSceneRecursive(scene);
}

// Hands ownership to the caller, or null when the object is not in its owner's list. _parent and
// _scene keep their old values, so the caller must update them.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
    if (it == siblings.end()) return nullptr;
    // Moved out first, since erasing a slot that still owned the object would destroy it.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

// Only transfers ownership; it neither deactivates the component nor clears its _gameObject.
std::unique_ptr<Component> GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == _components.end()) return nullptr;
    std::unique_ptr<Component> owned = std::move(*it);
    _components.erase(it);
    return owned;
}

void Destroy(Object* object) {
    if (!IsAlive(object) || !World::HasCurrent()) return;
    World::Current().QueueDestroy(object);
}

void DestroyImmediate(Object* object) {
    if (!IsAlive(object) || !World::HasCurrent()) return;
    World::Current().DestroyNow(object);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!IsAlive(object)) return;
    if (object->Parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    Scene* kept = World::Current().Scenes().KeptScene();
    if (object->scene() == kept) return;
    // Must come before SetSceneRecursive, because a root's list is found through its current
    // _scene.
    auto owned = object->DetachFromOwner();
    object->SetSceneRecursive(kept);
    kept->_roots.push_back(std::move(owned));
    // The kept scene counts as loaded from the start, so a root moved out of a scene still being
    // built wakes here.
    object->RefreshActivation();
}

}  // namespace engine
