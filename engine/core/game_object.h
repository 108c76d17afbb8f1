#pragma once

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;

// A node of the scene graph. Its scene (root objects) or its parent owns it; it owns its components
// (the Transform first) and its children, in sibling order. Create objects with Create or through
// templates; destroy them with Destroy, which takes effect at the end of the frame.
class GameObject final : public Object {
public:
    // A new active object under `parent`, or a root of the world's current creation scene (the scene
    // being built, else the active scene). Returns a pointer valid until the object is destroyed.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // As Create, with a transform of a derived type (a UI rect, say).
    template <class TTransform>
    static GameObject* CreateWith(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    // Layers are 0 to 31; another number is refused with an error.
    void SetLayer(int layer);

    Transform* transform() const { return _transform; }
    Scene* scene() const { return _scene; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Activation runs Awake and OnEnable (deactivation OnDisable) at once, in hierarchy order.
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    size_t ComponentCount() const { return _components.size(); }
    Component* ComponentAt(size_t index) const { return _components[index].get(); }
    size_t ChildCount() const { return _children.size(); }
    GameObject* ChildAt(size_t index) const { return _children[index].get(); }
    GameObject* Parent() const { return _parent; }

    // Held back from waking while a template builds it; Resume wakes the whole hierarchy.
    static GameObject* CreateSuspended(std::string name, Transform* parent = nullptr);
    template <class TTransform>
    static GameObject* CreateSuspendedWith(std::string name, Transform* parent = nullptr);
    void Resume();

private:
    friend class Transform;
    friend class Scene;
    friend class World;
    friend class SceneManager;
    friend void DontDestroyOnLoad(GameObject*);

    GameObject(std::string name, std::unique_ptr<Transform> transform);
    static GameObject* Attach(std::unique_ptr<GameObject> object, Transform* parent, bool suspended);
    void AttachComponent(std::unique_ptr<Component> component);
    void RefreshActivation();
    bool ParentActive() const;
    std::unique_ptr<GameObject> DetachFromOwner();
    void AdoptInto(std::unique_ptr<GameObject> self, GameObject* parent, Scene* scene);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<Component> RemoveComponent(Component* component);

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _suspended = false;
    bool _destroyQueued = false;  // Destroy was called; the end of the frame destroys it
    bool _dying = false;          // being destroyed now: inactive from here on
    Transform* _transform = nullptr;
    GameObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameObject>> _children;
};

// Deferred destruction: the object or component is removed at the end of the frame (after OnDisable
// and OnDestroy); until then it stays usable. Destroying twice is harmless.
void Destroy(Object* object);
// Immediate destruction, for tools and tests; never call it from the object's own hooks.
void DestroyImmediate(Object* object);
// Moves a root object to the scene that survives scene loads.
void DontDestroyOnLoad(GameObject* object);

template <class TTransform>
GameObject* GameObject::CreateWith(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), std::make_unique<TTransform>()));
    return Attach(std::move(object), parent, false);
}

template <class TTransform>
GameObject* GameObject::CreateSuspendedWith(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TTransform>);
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), std::make_unique<TTransform>()));
    return Attach(std::move(object), parent, true);
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : _components)
        if (auto* typed = ComponentCast<T>(component.get())) return typed;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : _components)
        if (auto* typed = ComponentCast<T>(component.get())) result.push_back(typed);
    return result;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !_activeInHierarchy) return nullptr;
    if (auto* own = GetComponent<T>()) return own;
    for (const auto& child : _children)
        if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    if (!includeInactive && !_activeInHierarchy) return result;
    auto own = GetComponents<T>();
    result.insert(result.end(), own.begin(), own.end());
    for (const auto& child : _children) {
        auto found = child->GetComponentsInChildren<T>(includeInactive);
        result.insert(result.end(), found.begin(), found.end());
    }
    return result;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object != nullptr; object = object->_parent)
        if (auto* found = object->GetComponent<T>()) return found;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}

}  // namespace engine
