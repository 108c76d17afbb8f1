/*
 * Edits single axes of a transform's vectors, counts and searches its children, and destroys them
 * in bulk. The one-axis functions are thin calls into one template that reads a whole vector,
 * changes one component and writes the vector back; its aliases bind it to matching getter and
 * setter pairs. The deep searches and the bulk destruction share one name test, applied to the
 * name of a child's game object. The code here keeps no state between calls.
 */
#include "framework/core/tranform_extension.h"

#include <deque>

namespace Mosskit {
namespace {

using engine::Transform;
using engine::Vector3;

// One axis of a vector property: read it, replace component `axis`, write it back.
template <Vector3 (Transform::*Get)() const, void (Transform::*Set)(const Vector3&)>
struct Axis {
    // `axis` is 0, 1 or 2 for x, y or z and is not checked here. With a vector of (1, 2, 3), axis
    // 1 and value 5, the setter receives (1, 5, 3).
    static void Write(Transform& transform, int axis, float value) {
        // The getter returns by value, so changing `vector` leaves the transform as it was until
        // the setter is called with the result.
        Vector3 vector = (transform.*Get)();
        vector[axis] = value;
        (transform.*Set)(vector);
    }
    // The vector is read here for the old component and again inside Write for the other two. The
    // sum is passed on without wrapping: an Euler component read as 350 plus 20 is written as 370.
    static void Add(Transform& transform, int axis, float amount) {
        Write(transform, axis, (transform.*Get)()[axis] + amount);
    }
};

using Position = Axis<&Transform::Position, &Transform::SetPosition>;
using LocalPosition = Axis<&Transform::LocalPosition, &Transform::SetLocalPosition>;
using WorldEuler = Axis<&Transform::EulerAngles, &Transform::SetEulerAngles>;
using LocalEuler = Axis<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>;
using LocalScale = Axis<&Transform::LocalScale, &Transform::SetLocalScale>;

bool NameMatches(const Transform& transform, std::string_view name, EStringMatchType matchType) {
    return StringExtension::IsMatchWith(transform.gameObject()->Name(), name, matchType);
}

// Pre-order walk: a child is tested before its own subtree, and that subtree is finished before
// the next sibling. `parent` is not tested, so each recursive call relies on its caller having
// tested that transform already. The recursion goes as deep as the hierarchy.
Transform* SearchDepthFirst(const Transform& parent, std::string_view name, EStringMatchType matchType) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Transform* child = parent.GetChild(i);
        if (NameMatches(*child, name, matchType)) return child;
        // A hit below this child ends the search at every level; null means only that this subtree
        // has no match, so the loop goes on to the next sibling.
        if (Transform* found = SearchDepthFirst(*child, name, matchType)) return found;
    }
    return nullptr;
}

}  // namespace

// In all the one-axis functions the index must agree with the letter in the name, and the alias
// picks the space: Position goes through the world accessors, LocalPosition through the local
// ones.
void TranformExtension::SetPosX(Transform& transform, float x) { Position::Write(transform, 0, x); }
void TranformExtension::SetPosY(Transform& transform, float y) { Position::Write(transform, 1, y); }
void TranformExtension::SetPosZ(Transform& transform, float z) { Position::Write(transform, 2, z); }
void TranformExtension::AddPosX(Transform& transform, float x) { Position::Add(transform, 0, x); }
void TranformExtension::AddPosY(Transform& transform, float y) { Position::Add(transform, 1, y); }
void TranformExtension::AddPosZ(Transform& transform, float z) { Position::Add(transform, 2, z); }

void TranformExtension::SetLocalPosX(Transform& transform, float x) { LocalPosition::Write(transform, 0, x); }
void TranformExtension::SetLocalPosY(Transform& transform, float y) { LocalPosition::Write(transform, 1, y); }
void TranformExtension::SetLocalPosZ(Transform& transform, float z) { LocalPosition::Write(transform, 2, z); }
void TranformExtension::AddLocalPosX(Transform& transform, float x) { LocalPosition::Add(transform, 0, x); }
void TranformExtension::AddLocalPosY(Transform& transform, float y) { LocalPosition::Add(transform, 1, y); }
void TranformExtension::AddLocalPosZ(Transform& transform, float z) { LocalPosition::Add(transform, 2, z); }

// The whole Euler triple is read and set again, so the setter also receives the two angles that
// were not asked for, in the form the getter gave them.
void TranformExtension::SetEulerAngleX(Transform& transform, float x) { WorldEuler::Write(transform, 0, x); }
void TranformExtension::SetEulerAngleY(Transform& transform, float y) { WorldEuler::Write(transform, 1, y); }
void TranformExtension::SetEulerAngleZ(Transform& transform, float z) { WorldEuler::Write(transform, 2, z); }
void TranformExtension::AddEulerAngleX(Transform& transform, float x) { WorldEuler::Add(transform, 0, x); }
void TranformExtension::AddEulerAngleY(Transform& transform, float y) { WorldEuler::Add(transform, 1, y); }
void TranformExtension::AddEulerAngleZ(Transform& transform, float z) { WorldEuler::Add(transform, 2, z); }

void TranformExtension::SetLocalEulerAngleX(Transform& transform, float x) { LocalEuler::Write(transform, 0, x); }
void TranformExtension::SetLocalEulerAngleY(Transform& transform, float y) { LocalEuler::Write(transform, 1, y); }
void TranformExtension::SetLocalEulerAngleZ(Transform& transform, float z) { LocalEuler::Write(transform, 2, z); }
void TranformExtension::AddLocalEulerAngleX(Transform& transform, float x) { LocalEuler::Add(transform, 0, x); }
void TranformExtension::AddLocalEulerAngleY(Transform& transform, float y) { LocalEuler::Add(transform, 1, y); }
void TranformExtension::AddLocalEulerAngleZ(Transform& transform, float z) { LocalEuler::Add(transform, 2, z); }

// Scale has accessors only in local form here. AddLocalScale adds rather than multiplies: a
// component of 2 with 0.5 added becomes 2.5.
void TranformExtension::SetLocalScaleX(Transform& transform, float value) { LocalScale::Write(transform, 0, value); }
void TranformExtension::SetLocalScaleY(Transform& transform, float value) { LocalScale::Write(transform, 1, value); }
void TranformExtension::SetLocalScaleZ(Transform& transform, float value) { LocalScale::Write(transform, 2, value); }
void TranformExtension::AddLocalScaleX(Transform& transform, float value) { LocalScale::Add(transform, 0, value); }
void TranformExtension::AddLocalScaleY(Transform& transform, float value) { LocalScale::Add(transform, 1, value); }
void TranformExtension::AddLocalScaleZ(Transform& transform, float value) { LocalScale::Add(transform, 2, value); }

// With three children, one of them switched off by its own flag, the result is 3 with
// includeInactive and 2 without. Grandchildren are not counted either way.
int TranformExtension::GetChildCount(const Transform& trans, bool includeInactive) {
    if (includeInactive) return trans.ChildCount();
    int count = 0;
    for (int i = 0; i < trans.ChildCount(); ++i)
        if (trans.GetChild(i)->gameObject()->ActiveSelf()) ++count;
    return count;
}

Transform* TranformExtension::FindDeepChildBFS(const Transform& parent, std::optional<std::string_view> childName,
                                               EStringMatchType matchType) {
    // This return must come before the loop, which dereferences childName for every transform it
    // tests.
    if (!childName) return nullptr;
    // Starting from the parent's children is the same as starting from the parent, which never counts.
    std::deque<Transform*> queue;
    for (int i = 0; i < parent.ChildCount(); ++i) queue.push_back(parent.GetChild(i));
    // The queue holds transforms found but not yet tested, shallowest first. If the parent has
    // children A and X, and A has a child also named X, this search returns the direct child X,
    // while the depth-first one returns the X under A.
    while (!queue.empty()) {
        Transform* current = queue.front();
        queue.pop_front();
        if (NameMatches(*current, *childName, matchType)) return current;
        // Children join behind everything already waiting, which keeps a whole level ahead of the
        // next one.
        for (int i = 0; i < current->ChildCount(); ++i) queue.push_back(current->GetChild(i));
    }
    return nullptr;
}

Transform* TranformExtension::FindDeepChildDFS(const Transform& parent, std::optional<std::string_view> childName,
                                               EStringMatchType matchType) {
    return childName ? SearchDepthFirst(parent, *childName, matchType) : nullptr;
}

// Non-template worker behind DestroyAllChildren, which passes the component test as a plain
// function pointer, or null when no component type was given. Either reason alone is enough to
// keep a child.
void TranformExtension::DestroyChildrenExcept(Transform& transform, ComponentTest hasExceptComponent,
                                              std::optional<std::string_view> exceptChildName,
                                              EStringMatchType matchType) {
    // The engine has no edit mode, so the destruction is always the deferred one; the child list
    // does not change during the loop.
    for (int i = transform.ChildCount() - 1; i >= 0; --i) {
        Transform* child = transform.GetChild(i);
        // The check for a present name must stay on the left, since dereferencing an empty
        // optional is undefined; the null test on the next line guards the function pointer in the
        // same way.
        const bool keepByName = exceptChildName && NameMatches(*child, *exceptChildName, matchType);
        const bool keepByComponent = hasExceptComponent != nullptr && hasExceptComponent(*child->gameObject());
        // The target is the child's game object, not the transform. With no name and no component
        // test given, both flags are false and every direct child is destroyed.
        if (!keepByName && !keepByComponent) engine::Destroy(child->gameObject());
    }
}

}  // namespace Mosskit
