#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/static_state.h"
#include "engine/core/type_name.h"
#include "engine/core/world.h"
#include "framework/core/logger.h"

namespace Mosskit {

// A scene component reached through I(), which finds or creates the instance on first use: the
// first active T in the loaded scenes, else a new object "[T]" in the active scene. Any other T that
// wakes while one is registered logs an error and destroys its object at the end of the frame.
//
// A derived class with its own Awake or OnDestroy overrides them and calls the base's first.
template <class T>
class LazySingletonMono : public engine::Behaviour {
public:
    // Never null while a world exists. May create the instance, and so run its Awake, inside the call.
    static T* I();
    // Whether an instance is registered and alive; never searches or creates.
    static bool IsSingletonAlive() { return static_cast<bool>(Slot()); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Ref<T>& Slot();
};

// The lazy kind whose registered instance is kept across scene loads; a losing duplicate is not kept.
template <class T>
class LazyPersistentSingletonMono : public LazySingletonMono<T> {
protected:
    void Awake() override;
};

template <class T>
engine::Ref<T>& LazySingletonMono<T>::Slot() {
    static engine::Ref<T> slot;
    static const engine::StaticReset reset([] { slot.Reset(); });
    return slot;
}

template <class T>
T* LazySingletonMono<T>::I() {
    engine::Ref<T>& slot = Slot();
    if (slot) return slot.Get();
    if (!engine::World::HasCurrent()) return nullptr;
    slot = engine::World::Current().FindObjectOfType<T>();
    if (slot) return slot.Get();
    // Adding the component runs its Awake at once; that reads I() again, and the search above then
    // finds the new component (the engine lists a component while it wakes) and accepts it.
    engine::GameObject* object = engine::GameObject::Create("[" + engine::ShortTypeName<T>() + "]");
    T* created = object->AddComponent<T>();
    slot = created;
    return slot.Get();
}

template <class T>
void LazySingletonMono<T>::Awake() {
    T* current = I();
    T* self = dynamic_cast<T*>(this);
    if (self != nullptr && current == self) return;
    Logger::LogError("An instance of " + engine::ShortTypeName<T>() + " already existed! Destroy this!");
    engine::Destroy(gameObject());
}

template <class T>
void LazySingletonMono<T>::OnDestroy() {
    T* self = dynamic_cast<T*>(this);
    if (self != nullptr && Slot() == self) Slot().Reset();
}

template <class T>
void LazyPersistentSingletonMono<T>::Awake() {
    LazySingletonMono<T>::Awake();
    T* self = dynamic_cast<T*>(this);
    if (self != nullptr && LazySingletonMono<T>::I() == self) engine::DontDestroyOnLoad(this->gameObject());
}

}  // namespace Mosskit
