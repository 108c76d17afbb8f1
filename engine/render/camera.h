#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/plane.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector.h"

#include <glm/mat4x4.hpp>

#include <array>

namespace engine {

// A view of the scene: what a player sees on the screen. Nothing is drawn; the camera answers the
// questions the game asks of its view (where a world point lands on screen, which world ray a
// screen point casts, what its view volume holds). Camera space is left-handed like the world:
// +X right, +Y up, +Z along the view. Screen points are in pixels of the whole screen (Screen),
// origin bottom-left, with z the distance in front of the camera along its forward axis.
//
// Two poses: the transform's pose is the gameplay pose, and every projection below uses it. The
// render pose adds an offset that only the picture follows (camera shake, see CameraShaker), so
// a shake never moves aiming, shots or screen-space UI.
class Camera final : public Behaviour {
public:
    float nearClipPlane = 0.3f;  // world units in front of the camera
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units, when orthographic

    // The first enabled camera on an active object tagged "MainCamera", in scene and hierarchy
    // order; null when there is none.
    static Camera* Main();

    // Vertical field of view in degrees, perspective only. Set: clamped into [1e-5, 179]; a value
    // that is not a number is refused with a warning.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);
    // Width over height of the screen (a screen without pixels counts as 1 x 1).
    float Aspect() const;

    // Camera space from world space (the transform's pose, scale ignored), and back.
    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 CameraToWorldMatrix() const;
    // Camera space to clip space, left-handed, depth -1 at the near plane and 1 at the far plane.
    glm::mat4 ProjectionMatrix() const;
    // The view volume's planes (left, right, bottom, top, near, far), normals pointing inside.
    std::array<Plane, 6> FrustumPlanes() const;

    // Behind the camera z is negative and x, y come out mirrored through the screen centre, as a
    // perspective divide gives; a point in the camera's own plane lands very far off screen.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // As WorldToScreenPoint, x and y as fractions of the screen (0 to 1 across it).
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // The world point at the screen point (x, y) and z units in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // The ray from the near plane through the screen point (x, y); z is ignored.
    Ray ScreenPointToRay(const Vector3& screen) const;

    // The pose the picture is drawn from: the transform's pose plus the render offset.
    Vector3 RenderPosition() const;
    Quaternion RenderRotation() const;
    // Offset in the camera's own axes; the identity rotation and a zero position remove it.
    void SetRenderOffset(const Vector3& localPosition, const Quaternion& localRotation);
    Vector3 RenderOffsetPosition() const { return _renderOffsetPosition; }
    Quaternion RenderOffsetRotation() const { return _renderOffsetRotation; }

private:
    // Half the view's size at one unit of depth (perspective) or in world units (orthographic).
    Vector2 HalfExtent() const;
    // The camera-space point under the screen point at depth `depth`.
    Vector3 ScreenToCameraPoint(const Vector3& screen, float depth) const;

    float _fieldOfView = 60.0f;
    Vector3 _renderOffsetPosition{0.0f};
    Quaternion _renderOffsetRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
