#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/static_state.h"
#include "engine/core/type_name.h"
#include "framework/core/logger.h"

#include <fmt/format.h>

namespace Mosskit {

// Base of the scene managers: `class SaveManager : public SingletonMono<SaveManager>`. The component
// registers itself as T's instance when it wakes and clears the registration when it is destroyed.
// It never searches and never creates: the instance must be placed in a scene. A second instance
// that wakes while one is registered logs an error and destroys its whole object (at the end of the
// frame, so a derived Awake still runs to its end for it).
//
// A derived class with its own Awake or OnDestroy overrides them and calls SingletonMono<T>::Awake()
// or SingletonMono<T>::OnDestroy() first.
template <class T>
class SingletonMono : public engine::Behaviour {
public:
    // The registered instance; null before it woke and once it is destroyed.
    static T* I() { return Slot().Get(); }
    static bool IsSingletonAlive() { return static_cast<bool>(Slot()); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A weak handle, so a destroyed instance reads as absent even before OnDestroy cleared it.
    static engine::Ref<T>& Slot();
};

template <class T>
engine::Ref<T>& SingletonMono<T>::Slot() {
    static engine::Ref<T> slot;
    static const engine::StaticReset reset([] { slot.Reset(); });
    return slot;
}

template <class T>
void SingletonMono<T>::Awake() {
    if (!Slot()) {
        // A component that is not a T leaves the slot empty.
        Slot() = engine::Ref<T>(dynamic_cast<T*>(this));
        return;
    }
    Logger::LogError(fmt::format("Duplicate singleton type of {0}", engine::FullTypeName<T>()));
    engine::Destroy(gameObject());
}

template <class T>
void SingletonMono<T>::OnDestroy() {
    T* self = dynamic_cast<T*>(this);
    if (self != nullptr && Slot() == self) Slot().Reset();
}

}  // namespace Mosskit
