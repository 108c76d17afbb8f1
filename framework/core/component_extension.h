#pragma once

#include "engine/core/game_object.h"

#include <concepts>
#include <typeinfo>

namespace Mosskit {

// A component whose editor-set public fields live in a copyable struct it derives from, named by
// `using EditorFields = ...;`. Fields outside that struct (run-time state) are not copied.
//   struct SpinnerFields { float degreesPerSecond = 90.0f; };
//   class Spinner final : public engine::Behaviour, public SpinnerFields {
//   public:
//       using EditorFields = SpinnerFields;
//   };
template <class T>
concept CopyableComponent = std::derived_from<T, engine::Component> && std::derived_from<T, typename T::EditorFields> &&
    std::copyable<typename T::EditorFields>;

// Copies a component's public state onto the component of the same type on another object.
class ComponentExtension final {
public:
    // The destination's T, added when it has none, given the original's editor fields, then its
    // enabled flag (for behaviours) and its object's tag; the object's name is never copied. T must
    // be the original's own type: a more derived original is logged and gives null, since its
    // extra fields would be lost.
    template <CopyableComponent T>
    static T* CopyComponent(const T& original, engine::GameObject& destination) {
        if (typeid(original) != typeid(T)) {
            LogNotOwnType(original);
            return nullptr;
        }
        T* copy = destination.GetComponent<T>();
        if (copy == nullptr) copy = destination.AddComponent<T>();
        static_cast<typename T::EditorFields&>(*copy) = static_cast<const typename T::EditorFields&>(original);
        CopyEngineProperties(original, *copy);
        return copy;
    }

private:
    static void CopyEngineProperties(const engine::Component& original, engine::Component& copy);
    static void LogNotOwnType(const engine::Component& original);
};

}  // namespace Mosskit
