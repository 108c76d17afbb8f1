#pragma once

#include "engine/core/object.h"

#include <string>

namespace engine {

class GameObject;
class Transform;
class World;

// A part of a game object. The object owns its components; the engine calls the hooks below in
// this order: Awake (once, at the first activation), OnEnable, ..., OnDisable, OnDestroy (only if
// it woke). An exception thrown from a hook is caught and logged with the component as context.
class Component : public Object {
public:
    ~Component() override;

    const std::string& Name() const override;
    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;

    template <class T>
    T* GetComponent() const;

    bool CompareTag(std::string_view tag) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;

    // The component's own enabled flag; plain components are always enabled.
    virtual bool EnabledSelf() const { return true; }
    void Activate();
    void Deactivate();
    void RunDestroyHook();

    GameObject* _gameObject = nullptr;
    bool _awoken = false;
    bool _enabledCalled = false;  // between OnEnable and OnDisable
    bool _destroyQueued = false;
    bool _dying = false;
};

}  // namespace engine
