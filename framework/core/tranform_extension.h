#pragma once

#include "engine/core/game_object.h"
#include "framework/core/string_extension.h"

#include <optional>
#include <string_view>
#include <type_traits>

namespace Mosskit {

// One-axis edits of a transform's position, rotation and scale, child counts, deep child searches
// and bulk child destruction. Each setter reads the current vector, replaces one component and
// writes the vector back; each adder sets the current component plus the amount. Rotations are
// Euler angles in degrees as the engine reads them back (each in [0, 360)), so the untouched axes
// are written back in that form: x = -10 comes back as 350.
class TranformExtension final {
public:
    static void SetPosX(engine::Transform& transform, float x);
    static void SetPosY(engine::Transform& transform, float y);
    static void SetPosZ(engine::Transform& transform, float z);
    static void AddPosX(engine::Transform& transform, float x);
    static void AddPosY(engine::Transform& transform, float y);
    static void AddPosZ(engine::Transform& transform, float z);

    static void SetLocalPosX(engine::Transform& transform, float x);
    static void SetLocalPosY(engine::Transform& transform, float y);
    static void SetLocalPosZ(engine::Transform& transform, float z);
    static void AddLocalPosX(engine::Transform& transform, float x);
    static void AddLocalPosY(engine::Transform& transform, float y);
    static void AddLocalPosZ(engine::Transform& transform, float z);

    static void SetEulerAngleX(engine::Transform& transform, float x);
    static void SetEulerAngleY(engine::Transform& transform, float y);
    static void SetEulerAngleZ(engine::Transform& transform, float z);
    static void AddEulerAngleX(engine::Transform& transform, float x);
    static void AddEulerAngleY(engine::Transform& transform, float y);
    static void AddEulerAngleZ(engine::Transform& transform, float z);

    static void SetLocalEulerAngleX(engine::Transform& transform, float x);
    static void SetLocalEulerAngleY(engine::Transform& transform, float y);
    static void SetLocalEulerAngleZ(engine::Transform& transform, float z);
    static void AddLocalEulerAngleX(engine::Transform& transform, float x);
    static void AddLocalEulerAngleY(engine::Transform& transform, float y);
    static void AddLocalEulerAngleZ(engine::Transform& transform, float z);

    static void SetLocalScaleX(engine::Transform& transform, float value);
    static void SetLocalScaleY(engine::Transform& transform, float value);
    static void SetLocalScaleZ(engine::Transform& transform, float value);
    static void AddLocalScaleX(engine::Transform& transform, float value);
    static void AddLocalScaleY(engine::Transform& transform, float value);
    static void AddLocalScaleZ(engine::Transform& transform, float value);

    // Direct children; without includeInactive only those whose own active flag is set (the
    // parents' flags are not considered).
    static int GetChildCount(const engine::Transform& trans, bool includeInactive);

    // The first descendant whose name matches, visiting level by level (breadth-first) or each
    // child's subtree before the next child (depth-first). `parent` itself never counts; an absent
    // name finds nothing. The two orders can find different transforms.
    static engine::Transform* FindDeepChildBFS(const engine::Transform& parent,
                                               std::optional<std::string_view> childName,
                                               EStringMatchType matchType = EStringMatchType::Exactly);
    static engine::Transform* FindDeepChildDFS(const engine::Transform& parent,
                                               std::optional<std::string_view> childName,
                                               EStringMatchType matchType = EStringMatchType::Exactly);

    // Destroys every direct child's object except those whose name matches exceptChildName and,
    // when TExceptComponent is given, those that have a TExceptComponent. The destruction is the
    // engine's deferred one: the children stay, and are counted, until the end of the frame.
    template <class TExceptComponent = void>
    static void DestroyAllChildren(engine::Transform& transform,
                                   std::optional<std::string_view> exceptChildName = std::nullopt,
                                   EStringMatchType matchType = EStringMatchType::Exactly);

private:
    using ComponentTest = bool (*)(const engine::GameObject&);
    template <class T>
    static bool HasComponent(const engine::GameObject& object);
    static void DestroyChildrenExcept(engine::Transform& transform, ComponentTest hasExceptComponent,
                                      std::optional<std::string_view> exceptChildName, EStringMatchType matchType);
};

template <class T>
bool TranformExtension::HasComponent(const engine::GameObject& object) {
    return object.GetComponent<T>() != nullptr;
}

template <class TExceptComponent>
void TranformExtension::DestroyAllChildren(engine::Transform& transform,
                                           std::optional<std::string_view> exceptChildName,
                                           EStringMatchType matchType) {
    ComponentTest hasExceptComponent = nullptr;
    if constexpr (!std::is_void_v<TExceptComponent>) hasExceptComponent = &HasComponent<TExceptComponent>;
    DestroyChildrenExcept(transform, hasExceptComponent, exceptChildName, matchType);
}

}  // namespace Mosskit
