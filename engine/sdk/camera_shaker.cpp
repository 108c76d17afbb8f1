/*
 * Sums the running shakes into one offset and writes it to the cameras. Shake only queues an
 * entry; LateUpdate ages the entries, drops the finished ones, adds up the rest and writes the
 * result. It writes even when nothing is left, which returns the cameras to rest after the last
 * shake.
 */
#include "engine/sdk/camera_shaker.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

void CameraShaker::Shake(CameraShakePreset preset) {
    if (!CameraShake::IsPreset(preset)) {
        Log::Warning(fmt::format("Unknown camera shake preset {0}", static_cast<int32_t>(preset)), this);
        return;
    }
    _played.push_back(preset);
    if (preset == CameraShakePreset::None) return;
    // The golden-ratio step spreads the phases of successive shakes evenly.
    _shakes.push_back({CameraShake::Parameters(preset), 0.0f, static_cast<float>(_started++) * 1.618034f});
}

void CameraShaker::LateUpdate() {
    const float delta = Time::DeltaTime();
    _positionOffset = Vectors::zero;
    Vector3 degrees = Vectors::zero;
    // Ageing and erasing come before the sum, so each entry left has elapsed below its duration:
    // fade stays above 0 and its division never meets a zero duration.
    for (Running& shake : _shakes) shake.elapsed += delta;
    std::erase_if(_shakes, [](const Running& shake) { return shake.elapsed >= shake.parameters.duration; });
    for (const Running& shake : _shakes) {
        const CameraShakeParameters& p = shake.parameters;
        // Explosion (0.8 s, amplitude 0.3, 10 swings per second) at 0.2 s: fade is 0.75, so x
        // stays within 0.225 units, and angle is 4 pi plus the phase.
        const float fade = 1.0f - shake.elapsed / p.duration;
        const float angle = 2.0f * Mathf::kPI * p.frequency * shake.elapsed + shake.phase;
        // Unrelated rates per axis keep the swing from tracing a straight line.
        _positionOffset +=
            p.positionAmplitude * fade *
            Vector3(std::sin(angle), std::sin(1.37f * angle + 1.0f), 0.5f * std::sin(0.71f * angle + 2.0f));
        degrees += p.rotationAmplitude * fade *
                   Vector3(std::sin(1.13f * angle + 0.5f), std::sin(0.87f * angle + 1.5f),
                           0.5f * std::sin(1.29f * angle + 2.5f));
    }
    _rotationOffset = _shakes.empty() ? QuaternionIdentity() : Euler(degrees);
    WriteOffset();
}

void CameraShaker::OnDisable() {
    _shakes.clear();
    _positionOffset = Vectors::zero;
    _rotationOffset = QuaternionIdentity();
    // LateUpdate does not run while disabled, so without this write the cameras would keep their
    // last offset.
    WriteOffset();
}

void CameraShaker::WriteOffset() {
    for (Camera* camera : gameObject()->GetComponentsInChildren<Camera>(true))
        camera->SetRenderOffset(_positionOffset, _rotationOffset);
}

}  // namespace engine
