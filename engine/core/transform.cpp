/*
 * Keeps the local position, rotation and scale as the source of truth and derives world values
 * from them through the parent chain, caching the result per transform. World setters convert
 * their argument into the parent's space and go through the local setters, which drop the cached
 * values here and below. Hierarchy changes edit the owning lists of game objects and scenes, so
 * SetParent has to move ownership, cache, scene, pose and activation in a fixed order.
 */
#include "engine/core/transform.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <limits>

namespace engine {
namespace {
// Gives 0 for a zero divisor, so an axis flattened by a zero scale yields 0 instead of infinity or
// NaN.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

// The list that owns the object: its parent's children, or the scene's roots without a parent. The
// scene is read only in the second case.
std::vector<std::unique_ptr<GameObject>>& Transform::Siblings(GameObject* parent, Scene* scene) {
    return parent != nullptr ? parent->_children : scene->_roots;
}

Vector3 Transform::LocalEulerAngles() const { return engine::EulerAngles(_localRotation); }

void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

const Transform::WorldValues& Transform::InWorld() const {
    if (_worldKnown) return _world;
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::toMat4(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    const Transform* parent = Parent();
    if (parent == nullptr) {
        _world = {local, _localRotation, _localScale};
    } else {
        const WorldValues& above = parent->InWorld();
        // Scales multiply per axis and ignore rotation, so lossyScale can differ from the matrix.
        // With a parent scale of (2, 1, 1) and a child turned 90 degrees about z it reads (2, 1,
        // 1), though the matrix stretches the child's y axis.
        _world = {above.localToWorld * local, above.rotation * _localRotation, above.lossyScale * _localScale};
    }
    _worldKnown = true;
    return _world;
}

void Transform::ForgetWorld() {
    _worldKnown = false;
    const GameObject* object = gameObject();
    for (size_t i = 0; i < object->ChildCount(); ++i) {
        Transform* child = object->ChildAt(i)->transform();
        if (child->_worldKnown) child->ForgetWorld();
    }
}

glm::mat4 Transform::LocalToWorldMatrix() const { return InWorld().localToWorld; }

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

// Needs only the parent's matrix, since the local position is a point in the parent's space.
// Reading it back after a move does not rebuild this object's own matrix.
Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    if (parent == nullptr) return _localPosition;
    return Vector3(parent->InWorld().localToWorld * glm::vec4(_localPosition, 1.0f));
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* parent = Parent();
    // Under an unrotated parent at (10, 0, 0) with scale 2, the world point (14, 0, 0) is stored
    // as (2, 0, 0).
    SetLocalPosition(parent == nullptr ? position : parent->InverseTransformPoint(position));
}

Quaternion Transform::Rotation() const { return InWorld().rotation; }

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* parent = Parent();
    // World rotation is parent * local, so the inverse goes on the left. Normalizing stops
    // rounding errors from growing over repeated calls; without a parent the value is stored as
    // given.
    SetLocalRotation(parent == nullptr ? rotation : glm::normalize(glm::inverse(parent->Rotation()) * rotation));
}

Vector3 Transform::EulerAngles() const { return engine::EulerAngles(Rotation()); }

void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const { return InWorld().lossyScale; }

Vector3 Transform::Forward() const { return Rotation() * Vector3(0, 0, 1); }
Vector3 Transform::Right() const { return Rotation() * Vector3(1, 0, 0); }
Vector3 Transform::Up() const { return Rotation() * Vector3(0, 1, 0); }
void Transform::SetForward(const Vector3& forward) { SetRotation(LookRotation(forward)); }

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return Vector3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const glm::mat4 toWorld = LocalToWorldMatrix();
    if (glm::determinant(toWorld) != 0.0f) return Vector3(glm::inverse(toWorld) * glm::vec4(point, 1.0f));
    // A zero scale on the way (a piece shrinking away): the inverse does not exist, so undo the
    // rotation and divide by the scale where it is not zero, instead of writing NaN.
    const Vector3 local = glm::inverse(Rotation()) * (point - Position());
    const Vector3 scale = LossyScale();
    // With no rotation, scale (0, 2, 1) and an offset of (3, 4, 5), this gives (0, 2, 5): the
    // flattened axis is lost, the others still convert.
    return {SafeDivide(local.x, scale.x), SafeDivide(local.y, scale.y), SafeDivide(local.z, scale.z)};
}
Vector3 Transform::TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return glm::inverse(Rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const {
    // A w of 0 leaves out the translation but keeps scale and rotation, whereas TransformDirection
    // applies the rotation alone.
    return Vector3(LocalToWorldMatrix() * glm::vec4(vector, 0.0f));
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    const glm::mat4 toWorld = LocalToWorldMatrix();
    if (glm::determinant(toWorld) != 0.0f) return Vector3(glm::inverse(toWorld) * glm::vec4(vector, 0.0f));
    const Vector3 local = glm::inverse(Rotation()) * vector;
    const Vector3 scale = LossyScale();
    return {SafeDivide(local.x, scale.x), SafeDivide(local.y, scale.y), SafeDivide(local.z, scale.z)};
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // A Self translation is turned by the rotation but not scaled, so its length is in world
    // units.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    Quaternion delta = Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the other branch multiplies
        // on the left to turn about the world's.
        SetLocalRotation(glm::normalize(_localRotation * delta));
    } else {
        SetRotation(glm::normalize(delta * Rotation()));
    }
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - Position();
    // A target this close gives no usable direction, so the rotation stays as it is.
    if (glm::length(direction) <= 1e-5f) return;
    SetRotation(LookRotation(direction, worldUp));
}

Transform* Transform::Parent() const {
    GameObject* parent = gameObject()->Parent();
    return parent != nullptr ? parent->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* object = gameObject();
    if (parent == Parent()) return;
    // Such a parent would close the ownership chain into a ring, and walks up the parents would
    // not end.
    if (parent != nullptr && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Cannot make a transform a child of itself or of its own descendant.", this);
        return;
    }
    // The world pose must be read before the parent changes, because LocalChanged below drops the
    // values derived from the old one.
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    Vector3 scale = LossyScale();

    // From here until the push_back this local alone owns the object; letting it go earlier would
    // destroy the object.
    auto owned = object->DetachFromOwner();
    GameObject* newParent = parent != nullptr ? parent->gameObject() : nullptr;
    Scene* scene = newParent != nullptr ? newParent->scene() : object->scene();
    object->_parent = newParent;
    // The local values are unchanged, but the kept world values of the whole subtree came from the
    // old parent.
    LocalChanged();
    object->SetSceneRecursive(scene);
    Siblings(newParent, scene).push_back(std::move(owned));

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3(1.0f);
        // A world scale of 6 under a parent scale of 2 becomes a local 3.
        SetLocalScale(Vector3(SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                              SafeDivide(scale.z, parentScale.z)));
    }
    // Comes last so that hooks run by the activation change find the new parent, scene and pose in
    // place.
    object->RefreshActivation();
}

Transform* Transform::Root() const {
    const Transform* current = this;
    while (current->Parent() != nullptr) current = current->Parent();
    return const_cast<Transform*>(current);
}

int Transform::ChildCount() const { return static_cast<int>(gameObject()->ChildCount()); }

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Log::Error("Transform child out of bounds", this);
        return nullptr;
    }
    return gameObject()->ChildAt(static_cast<size_t>(index))->transform();
}

int Transform::GetSiblingIndex() const {
    GameObject* object = gameObject();
    auto& siblings = Siblings(object->Parent(), object->scene());
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == object) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* object = gameObject();
    auto& siblings = Siblings(object->Parent(), object->scene());
    int current = GetSiblingIndex();
    // Out-of-range indices land on the nearest end, which SetAsLastSibling relies on.
    int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (current == target) return;
    auto owned = std::move(siblings[static_cast<size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // The target is the final index, needing no shift after the erase: moving A to 2 in A B C D
    // leaves B C D, then B C A D.
    siblings.insert(siblings.begin() + target, std::move(owned));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* current = this; current != nullptr; current = current->Parent())
        if (current == ancestor) return true;
    return false;
}

// An empty path returns this transform. Among children of equal name only the first is followed,
// so "A/B" fails if B sits under a second A.
Transform* Transform::Find(std::string_view path) const {
    const GameObject* current = gameObject();
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (size_t i = 0; i < current->ChildCount(); ++i) {
            if (current->ChildAt(i)->Name() == name) {
                next = current->ChildAt(i);
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current->transform();
}

}  // namespace engine
