/*
 * Converts points between world, camera and screen space from the transform's pose, the lens
 * fields and the current screen size. Nothing is cached: each call rebuilds its matrices and
 * extents, so a moved transform or resized window shows in the next call. World points go through
 * WorldToCameraMatrix and are then scaled by HalfExtent; screen points take the opposite path
 * through ScreenToCameraPoint and CameraToWorldMatrix. The render offset is kept apart and is read
 * only by the render pose.
 */
#include "engine/render/camera.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/geometry_utility.h"
#include "engine/math/mathf.h"
#include "engine/platform/screen.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Depths closer to the camera plane than this divide as if they were this far, so a point beside
// the camera lands far off screen instead of at infinity.
constexpr float kMinDivideDepth = 1e-7f;

// At least 1 on each axis, because the callers divide by these values.
Vector2 ScreenSize() {
    return {static_cast<float>(std::max(1, Screen::Width())), static_cast<float>(std::max(1, Screen::Height()))};
}
}  // namespace

Camera* Camera::Main() {
    if (!World::HasCurrent()) return nullptr;
    for (Camera* camera : World::Current().FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled() && camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    if (std::isnan(degrees)) {
        Log::Warning("Camera field of view must be a number.", this);
        return;
    }
    // NaN compares false with both bounds and would pass through the clamp, hence the test above.
    // Staying below 180 keeps the tangent in HalfExtent finite and positive.
    _fieldOfView = std::clamp(degrees, 1e-5f, 179.0f);
}

float Camera::Aspect() const {
    const Vector2 size = ScreenSize();
    return size.x / size.y;
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    // Built from the inverse pose directly rather than by inverting a matrix: exact for a pure
    // rotation and translation.
    const Transform* pose = transform();
    // Read right to left: move the camera to the origin, then undo its rotation. The conjugate is
    // the inverse only for a unit quaternion.
    return glm::toMat4(glm::conjugate(pose->Rotation())) * glm::translate(glm::mat4(1.0f), -pose->Position());
}

glm::mat4 Camera::CameraToWorldMatrix() const {
    const Transform* pose = transform();
    return glm::translate(glm::mat4(1.0f), pose->Position()) * glm::toMat4(pose->Rotation());
}

glm::mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const Vector2 half = HalfExtent();
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(_fieldOfView * Mathf::kDeg2Rad, Aspect(), nearClipPlane, farClipPlane);
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    return GeometryUtility::CalculateFrustumPlanes(ProjectionMatrix() * WorldToCameraMatrix());
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 local(WorldToCameraMatrix() * glm::vec4(world, 1.0f));
    // The same half extents that ScreenToCameraPoint multiplies by; the two must stay matched for
    // a point to survive the round trip.
    const Vector2 half = HalfExtent();
    Vector2 ndc(local.x / half.x, local.y / half.y);
    if (!orthographic) {
        float depth = local.z;
        // Keeps the sign, so a point just behind the camera still comes out mirrored. Only the
        // divisor changes: the z returned below is the true depth.
        if (std::fabs(depth) < kMinDivideDepth) depth = std::copysign(kMinDivideDepth, depth);
        ndc /= depth;
    }
    const Vector2 size = ScreenSize();
    return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, local.z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 screen = WorldToScreenPoint(world);
    const Vector2 size = ScreenSize();
    return {screen.x / size.x, screen.y / size.y, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Vector2 size = ScreenSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return Vector3(CameraToWorldMatrix() * glm::vec4(ScreenToCameraPoint(screen, screen.z), 1.0f));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const glm::mat4 toWorld = CameraToWorldMatrix();
    const Vector3 origin(toWorld * glm::vec4(ScreenToCameraPoint(screen, nearClipPlane), 1.0f));
    // Perspective rays fan out through the point one unit ahead, while orthographic rays all run
    // along the view axis and differ in origin alone. The w of 0 below leaves the camera's
    // position out of the direction.
    const Vector3 direction = orthographic ? Vectors::forward : ScreenToCameraPoint(screen, 1.0f);
    return Ray(origin, Vector3(toWorld * glm::vec4(direction, 0.0f)));
}

Vector3 Camera::RenderPosition() const {
    return transform()->Position() + transform()->Rotation() * _renderOffsetPosition;
}

Quaternion Camera::RenderRotation() const { return Normalize(transform()->Rotation() * _renderOffsetRotation); }

void Camera::SetRenderOffset(const Vector3& localPosition, const Quaternion& localRotation) {
    _renderOffsetPosition = localPosition;
    // Normalized here and again after multiplying in RenderRotation, so rounding or an unscaled
    // input does not leave a rotation that also scales.
    _renderOffsetRotation = Normalize(localRotation);
}

Vector2 Camera::HalfExtent() const {
    const float aspect = Aspect();
    if (orthographic) return {orthographicSize * aspect, orthographicSize};
    const float halfHeight = std::tan(_fieldOfView * 0.5f * Mathf::kDeg2Rad);
    return {halfHeight * aspect, halfHeight};
}

Vector3 Camera::ScreenToCameraPoint(const Vector3& screen, float depth) const {
    const Vector2 size = ScreenSize();
    const Vector2 half = HalfExtent();
    // Pixels become -1 to 1 across the screen, then camera units. On a 200 x 100 screen with
    // orthographicSize 5, half is (10, 5), so x = 150 gives 0.5 and then 5.
    Vector2 local((screen.x / size.x * 2.0f - 1.0f) * half.x, (screen.y / size.y * 2.0f - 1.0f) * half.y);
    // A perspective half extent is measured at depth 1 and widens in proportion to depth; an
    // orthographic one is the same at every depth.
    if (!orthographic) local *= depth;
    return {local.x, local.y, depth};
}

}  // namespace engine
