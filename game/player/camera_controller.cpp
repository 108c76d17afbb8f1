/*
 * Turns pointer drags into a clamped target rotation and eases the operator toward it, while two
 * tween sequences animate the camera below it, one for the zoom and one for the shot kick.
 * HandleAiming only moves the target; LateUpdate does the turning, so the view goes on easing when
 * aiming is no longer called. Start has to run first, because it takes the initial target and
 * finds the position object whose local Z both sequences write.
 */
#include "game/player/camera_controller.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"
#include "framework/audio/vibration_manager.h"
#include "framework/core/logger.h"
#include "framework/core/tranform_extension.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace Corvane {
namespace {

constexpr int kPrimaryPointer = 0;

// 0..360 read-back to the -180..180 form the bounds are written in (340 -> -20).
float ToSigned(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

// Clamped in the -180..180 form, stored in the 0..360 form the operator reads back.
float ClampToStored(float degrees, float min, float max) {
    // With bounds -30..-15, an input of -40 becomes -30 and is stored as 330, and 5 becomes -15,
    // stored as 345.
    if (degrees < min)
        degrees = min;
    else if (degrees > max)
        degrees = max;
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

bool OnTarget(float current, float target) {
    // The short way round, so 359.95 and 0 count as 0.05 apart.
    return std::fabs(engine::Mathf::DeltaAngle(current, target)) <= CameraController::kTargetRotThreshold;
}

engine::TweenHandle LocalZTween(const engine::Ref<engine::Transform>& target, float z, float duration) {
    // Both callbacks test the reference on each call, so a transform destroyed during the tween is
    // skipped, not dereferenced.
    return engine::Tweens::To([target] { return target ? target->LocalPosition().z : 0.0f; },
                              [target](float value) {
                                  if (target) Mosskit::TranformExtension::SetLocalPosZ(*target, value);
                              },
                              z, duration)
        .SetTarget(target);
}

engine::TweenHandle LocalRotationTween(const engine::Ref<engine::Transform>& target, const engine::Vector3& degrees,
                                       float duration) {
    // Runs on quaternions, so the jump between 0 and 360 in the Euler form does not matter here.
    return engine::Tweens::To([target] { return target ? target->LocalRotation() : engine::QuaternionIdentity(); },
                              [target](engine::Quaternion value) {
                                  if (target) target->SetLocalRotation(value);
                              },
                              engine::Euler(degrees), duration)
        .SetTarget(target);
}

engine::TweenHandle FieldOfViewTween(const engine::Ref<engine::Camera>& camera, float fov, float duration) {
    return engine::Tweens::To([camera] { return camera ? camera->FieldOfView() : 0.0f; },
                              [camera](float value) {
                                  if (camera) camera->SetFieldOfView(value);
                              },
                              fov, duration)
        .SetTarget(camera);
}

}  // namespace

void CameraController::Start() {
    // Taking the current pose as the target keeps LateUpdate from turning the operator before the
    // first drag.
    if (engine::Transform* op = _operatorTf.Get())
        _targetRot = op->LocalEulerAngles();
    else
        Mosskit::Logger::LogError("The aim camera has no operator to turn", this);
    // Looked up once: a camera given another parent later would leave zoom and kick moving the old
    // one. With no camera or no parent the reference stays empty, and the position tweens are left
    // out.
    if (engine::Camera* camera = _camera.Get())
        _cameraPositionTf = camera->transform()->Parent();
    else
        Mosskit::Logger::LogError("The aim camera has no camera", this);
}

void CameraController::HandleAiming() {
    engine::Transform* op = _operatorTf.Get();
    if (op == nullptr) return;
    const engine::Vector3 pointer = engine::Input::MousePosition();
    // A press always starts a fresh drag from the current angles, even when the last release was
    // not seen (a frame in which the tank took no input), so the view never jumps to an old drag.
    if (engine::Input::GetMouseButtonDown(kPrimaryPointer)) {
        _isDragging = true;
        _initMousePos = pointer;
        const engine::Vector3 euler = op->LocalEulerAngles();
        // The bounds and the drag arithmetic need signed angles: a pitch read back as 340 would
        // otherwise be clamped to the upper bound instead of counting as -20.
        _initOperatorRot = {ToSigned(euler.x), ToSigned(euler.y), euler.z};
        return;
    }
    if (!_isDragging) return;
    // Only the drag ends here. The target stays, so the view still finishes its turn after the
    // release.
    if (!engine::Input::GetMouseButton(kPrimaryPointer)) {
        _isDragging = false;
        return;
    }
    // Measured from the drag's start, not accumulated, so the view follows the finger without drift.
    const float pitch = _initOperatorRot.x - (pointer.y - _initMousePos.y) * _dragScale;
    // At the default scale, 100 pixels along x takes yaw from 0 to 2 degrees, and 100 along y
    // takes pitch from -20 to -22.
    const float yaw = _initOperatorRot.y + (pointer.x - _initMousePos.x) * _dragScale;
    // The clamp limits the target, not the drag. A drag of 1000 pixels from yaw 0 asks for 20 and
    // gets 15, so the first 250 pixels back change nothing. Roll keeps the value Start read.
    _targetRot = {ClampToStored(pitch, _cameraRotMinX, _cameraRotMaxX),
                  ClampToStored(yaw, _cameraRotMinY, _cameraRotMaxY), _targetRot.z};
}

void CameraController::LateUpdate() {
    engine::Transform* op = _operatorTf.Get();
    if (op == nullptr) return;
    const engine::Vector3 euler = op->LocalEulerAngles();
    // Each blend covers only part of the remaining angle, so the operator closes in without
    // landing exactly; the threshold ends the writes. Roll is not compared.
    if (OnTarget(euler.x, _targetRot.x) && OnTarget(euler.y, _targetRot.y)) return;
    // The factor is a share of what is left, so the turn slows as it nears the target: at speed
    // 0.9 and a frame of 1/60 s it is 0.015.
    op->SetLocalRotation(
        engine::Lerp(op->LocalRotation(), engine::Euler(_targetRot), _cameraLerpSpeed * engine::Time::DeltaTime()));
}

void CameraController::ZoomIn(std::function<void()> onDone) {
    Zoom(_zoomInSoundSO, _zoomFOV, _zoomCameraPosZ, std::move(onDone));
}

void CameraController::ZoomOut(std::function<void()> onDone) {
    Zoom(_zoomOutSoundSO, _normalFOV, _normalCameraPosZ, std::move(onDone));
}

void CameraController::Zoom(const std::shared_ptr<Mosskit::SoundSO>& sound, float fov, float cameraPosZ,
                            std::function<void()> onDone) {
    if (sound) sound->PlaySFX();
    // Killed without completion: the replaced zoom's action (the tank's state change) must not run.
    _zoomSequence.Kill(false);
    _zoomSequence = engine::Tweens::Sequence().SetTarget(engine::Ref<engine::Object>(this));
    // Both tweens sit at time 0 and run side by side. Each starts from the value its getter reads,
    // so a zoom that replaces another continues from where the camera is.
    if (_camera) _zoomSequence.Insert(0.0f, FieldOfViewTween(_camera, fov, kZoomDuration));
    if (_cameraPositionTf) _zoomSequence.Insert(0.0f, LocalZTween(_cameraPositionTf, cameraPosZ, kZoomDuration));
    if (onDone) _zoomSequence.OnComplete(std::move(onDone));
}

void CameraController::Shake(EShakeType type) {
    switch (type) {
        case EShakeType::None:
            return;
        case EShakeType::PlayerTankShoot:
            if (Mosskit::VibrationManager* vibration = Mosskit::VibrationManager::I())
                vibration->Haptic(Mosskit::VibrationManager::EHapticType::LightImpact);
            // The kick moves the camera's parent and the preset shakes the render pose, so the two
            // add up instead of overwriting each other.
            Kick();
            engine::CameraShake::Current().ShakeAll(_playerTankShootShakePreset);
            return;
        case EShakeType::Explosion:
            engine::CameraShake::Current().ShakeAll(_explosionShakePreset);
            return;
        case EShakeType::EnemyCannonBulletHit:
            engine::CameraShake::Current().ShakeAll(_enemyCanonShakePreset);
            return;
    }
    // Each enumerator returns above, so only a value outside the enum, such as a cast integer,
    // gets here.
    Mosskit::Logger::Log(fmt::format("TODO: {0}", engine::EnumName(type)));
}

void CameraController::Kick() {
    // The old kick must stop first, or its tweens would write the same position and rotation as
    // the new ones.
    _pushBackSequence.Kill(false);
    engine::Transform* position = _cameraPositionTf.Get();
    if (position == nullptr) return;
    // The way back ends at the zoomed position, not at the start: a second kick may begin while
    // the first has left the camera pushed back, and player shots only happen zoomed in.
    const float pushedZ = position->LocalPosition().z - _pushBackOffset;
    // The second pair starts exactly when the first ends, so no two tweens of the kick drive the
    // same property at once. With the defaults, a kick from Z 1 goes to 0 and tilts to -5 degrees
    // in 0.15 s, then returns to 1 and no tilt in another 0.15 s. One begun at Z 0.5 goes to -0.5
    // and still ends at 1.
    _pushBackSequence =
        engine::Tweens::Sequence()
            .SetTarget(engine::Ref<engine::Object>(this))
            .Insert(0.0f, LocalZTween(_cameraPositionTf, pushedZ, kPushBackHalfDuration).SetEase(engine::Ease::OutQuad))
            .Insert(0.0f, LocalRotationTween(_cameraPositionTf, {_playerTankShootShakeRotateX, 0.0f, 0.0f},
                                             kPushBackHalfDuration)
                              .SetEase(engine::Ease::OutQuad))
            .Insert(
                kPushBackHalfDuration,
                LocalZTween(_cameraPositionTf, _zoomCameraPosZ, kPushBackHalfDuration).SetEase(engine::Ease::InQuad))
            .Insert(kPushBackHalfDuration,
                    LocalRotationTween(_cameraPositionTf, engine::Vectors::zero, kPushBackHalfDuration)
                        .SetEase(engine::Ease::OutQuad));
}

}  // namespace Corvane
