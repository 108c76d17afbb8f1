#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/sdk/camera_shake.h"

#include <vector>

namespace engine {

// Shakes the cameras of a rig: the Camera components on its object and below it. The shake is an
// offset of each camera's render pose (Camera::SetRenderOffset) and never moves a transform, so
// gameplay that reads the camera's pose (aiming, shots, screen points) is unaffected. Shakes run
// side by side and add up; each fades out over its preset's duration of scaled time. The offset
// is written in LateUpdate, after gameplay has placed the cameras. One shaker per camera: two
// shakers over the same camera overwrite each other's offset.
class CameraShaker final : public Behaviour {
public:
    // Starts a shake of the preset, recorded in Played(). None is recorded and shakes nothing; a
    // number that is no preset is refused with a warning. A disabled shaker starts the shake when
    // it is enabled again, unless it was disabled after the call (disabling stops every shake).
    void Shake(CameraShakePreset preset);
    const std::vector<CameraShakePreset>& Played() const { return _played; }

    int ActiveShakeCount() const { return static_cast<int>(_shakes.size()); }
    // The offset written to the cameras at the last LateUpdate; zero when nothing shakes.
    Vector3 PositionOffset() const { return _positionOffset; }
    Quaternion RotationOffset() const { return _rotationOffset; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Running {
        CameraShakeParameters parameters;
        float elapsed = 0.0f;
        float phase = 0.0f;  // so shakes started together do not swing in step
    };

    void WriteOffset();

    std::vector<Running> _shakes;
    std::vector<CameraShakePreset> _played;
    int _started = 0;
    Vector3 _positionOffset{0.0f};
    Quaternion _rotationOffset{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
