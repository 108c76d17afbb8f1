/*
 * Maps presets to shake parameters and passes scene-wide requests on to the shakers. ShakeAll
 * checks and records the number, then hands each active shaker the preset itself; the shaker
 * fetches the parameters through Parameters.
 */
#include "engine/sdk/camera_shake.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/sdk/camera_shaker.h"

#include <fmt/format.h>

namespace engine {

CameraShake& CameraShake::Current() { return World::Current().System<CameraShake>(); }

CameraShakeParameters CameraShake::Parameters(CameraShakePreset preset) {
    switch (preset) {
        case CameraShakePreset::Recoil:
            return {0.25f, 0.04f, 0.6f, 18.0f};
        case CameraShakePreset::Impact:
            return {0.4f, 0.12f, 1.5f, 14.0f};
        case CameraShakePreset::Explosion:
            return {0.8f, 0.3f, 3.0f, 10.0f};
        case CameraShakePreset::None:
            break;
    }
    // Reached by None and by numbers outside the enum, for which no case matches.
    return {};
}

bool CameraShake::IsPreset(CameraShakePreset preset) {
    const auto number = static_cast<int32_t>(preset);
    // Relies on the presets being numbered without gaps; one added after Explosion needs this
    // upper bound moved, or ShakeAll and CameraShaker::Shake refuse it.
    return number >= static_cast<int32_t>(CameraShakePreset::None) &&
           number <= static_cast<int32_t>(CameraShakePreset::Explosion);
}

void CameraShake::ShakeAll(CameraShakePreset preset) {
    if (!IsPreset(preset)) {
        Log::Warning(fmt::format("Unknown camera shake preset {0}", static_cast<int32_t>(preset)));
        return;
    }
    _requests.push_back(preset);
    if (preset == CameraShakePreset::None) return;
    for (CameraShaker* shaker : World::Current().FindObjectsOfType<CameraShaker>())
        if (shaker->IsActiveAndEnabled()) shaker->Shake(preset);
}

}  // namespace engine
