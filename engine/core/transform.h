#pragma once

#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

enum class Space : int32_t { World, Self };

// Position, rotation and scale of a game object, relative to its parent. Every game object has
// exactly one, created with it. The hierarchy itself (parent, children, sibling order) is kept by
// the game objects; Transform is its public face.
class Transform : public Component {
public:
    Transform() = default;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position) {
        _localPosition = position;
        LocalChanged();
    }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation) {
        _localRotation = rotation;
        LocalChanged();
    }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale) {
        _localScale = scale;
        LocalChanged();
    }
    // Euler angles in degrees, read back in [0, 360).
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    Vector3 LossyScale() const;

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    void SetForward(const Vector3& forward);

    glm::mat4 LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3(0, 1, 0));

    Transform* Parent() const;
    // Moves the object under `parent` (null: a root of the parent's scene, or of its own scene).
    // With worldPositionStays the world pose is kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root() const;
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // Finds a descendant by a "/"-separated path of child names, or null.
    Transform* Find(std::string_view path) const;

private:
    // The world values, worked out from the local ones down the hierarchy exactly as each query
    // would, and kept until a local value on the way up or the parent changes: queries of deep
    // objects would otherwise rebuild every matrix above them each time.
    struct WorldValues {
        glm::mat4 localToWorld{1.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        Vector3 lossyScale{1.0f};
    };

    static std::vector<std::unique_ptr<GameObject>>& Siblings(GameObject* parent, Scene* scene);
    const WorldValues& InWorld() const;
    void LocalChanged() {
        if (_worldKnown) ForgetWorld();
    }
    // Drops the kept world values here and below. A transform below one without them has none
    // either (working them out asks the parent first), so the walk stops there.
    void ForgetWorld();

    Vector3 _localPosition{0.0f};
    Quaternion _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 _localScale{1.0f};
    mutable WorldValues _world;
    mutable bool _worldKnown = false;
};

}  // namespace engine
