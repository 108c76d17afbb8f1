#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/sdk/camera_shake.h"
#include "engine/tween/sequence.h"
#include "framework/core/singleton_mono.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Mosskit {
class SoundSO;
}  // namespace Mosskit

namespace Corvane {

// What a camera shake is for; each kind plays its own preset of the camera-shake package.
enum class EShakeType : int32_t { None = 0, PlayerTankShoot = 1, Explosion = 2, EnemyCannonBulletHit = 3 };

// The level's aim camera rig, one per level scene: the drag turns the operator (pitch and yaw),
// the zoom and the shot kick move and tilt the camera position object below it, and the camera is
// that object's child. The player tank drives it (HandleAiming, ZoomIn, ZoomOut); bullets,
// enemies and volleys shake it and read its Camera. The turn toward the drag's target is eased in
// LateUpdate, after the frame's other work.
class CameraController final : public Mosskit::SingletonMono<CameraController> {
public:
    // Seconds of a zoom; the tank's rise and sink take as long.
    static constexpr float kZoomDuration = 0.33f;
    // Seconds of each half of the shot kick.
    static constexpr float kPushBackHalfDuration = 0.15f;
    // Degrees on either axis within which the operator counts as on its target.
    static constexpr float kTargetRotThreshold = 0.1f;

    // Editor settings.
    engine::Ref<engine::Transform> _operatorTf;  // turned by the drag; none: no aiming
    float _cameraLerpSpeed = 0.9f;               // blend factor per second toward the target
    float _dragScale = 0.02f;                    // degrees of turn per pixel of drag
    // Bounds in the -180..180 form; the target is stored in the 0..360 form (-15 as 345).
    float _cameraRotMinX = -30.0f;
    float _cameraRotMaxX = -15.0f;
    float _cameraRotMinY = -15.0f;
    float _cameraRotMaxY = 15.0f;
    engine::Ref<engine::Camera> _camera;  // its parent is the camera position object
    float _normalFOV = 60.0f;             // vertical, degrees
    float _zoomFOV = 30.0f;
    float _normalCameraPosZ = -6.0f;  // local Z of the camera position object
    float _zoomCameraPosZ = 1.0f;
    std::shared_ptr<Mosskit::SoundSO> _zoomInSoundSO;  // none: silent
    std::shared_ptr<Mosskit::SoundSO> _zoomOutSoundSO;
    float _playerTankShootShakeRotateX = -5.0f;  // kick tilt about local X, degrees
    float _pushBackOffset = 1.0f;                // kick distance back along local Z
    engine::CameraShakePreset _playerTankShootShakePreset = engine::CameraShakePreset::None;
    engine::CameraShakePreset _enemyCanonShakePreset = engine::CameraShakePreset::None;
    engine::CameraShakePreset _explosionShakePreset = engine::CameraShakePreset::None;

    engine::Camera* Camera() const { return _camera.Get(); }
    bool IsDragging() const { return _isDragging; }
    // Target local Euler angles of the operator, in the 0..360 form.
    engine::Vector3 TargetRot() const { return _targetRot; }

    // Follows the primary pointer: a press starts a drag from the operator's current angles, and
    // while it is held the target is the drag start's angles plus the drag, clamped to the bounds.
    void HandleAiming();
    // Tweens the field of view and the camera position object's local Z to the zoomed (ZoomIn) or
    // normal (ZoomOut) values over kZoomDuration. A zoom still running is killed without its
    // completion; onDone (may be empty) runs when this one completes.
    void ZoomIn(std::function<void()> onDone);
    void ZoomOut(std::function<void()> onDone);
    void TestZoomIn() { ZoomIn(nullptr); }
    // PlayerTankShoot also plays the light-impact haptic and kicks the camera position object back
    // and up, returning to the zoomed position. The shakes move only the camera's render pose.
    void Shake(EShakeType type);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Zoom(const std::shared_ptr<Mosskit::SoundSO>& sound, float fov, float cameraPosZ,
              std::function<void()> onDone);
    void Kick();

    engine::Vector3 _initMousePos{0.0f};
    engine::Vector3 _initOperatorRot{0.0f};  // -180..180 form
    bool _isDragging = false;
    engine::Vector3 _targetRot{0.0f};
    engine::SequenceHandle _zoomSequence;
    engine::SequenceHandle _pushBackSequence;
    engine::Ref<engine::Transform> _cameraPositionTf;  // the camera's parent, found on the first frame
};

}  // namespace Corvane

ENGINE_ENUM_NAMES(Corvane::EShakeType, None, PlayerTankShoot, Explosion, EnemyCannonBulletHit);
