#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/world_system.h"

#include <cstdint>
#include <vector>

namespace engine {

class World;

// The camera-shake package's presets, by number. None shakes nothing.
enum class CameraShakePreset : int32_t { None = 0, Recoil = 1, Impact = 2, Explosion = 3 };

// How a preset shakes: the offset swings at `frequency` with the amplitudes below and fades
// linearly to nothing over `duration` seconds of scaled time.
struct CameraShakeParameters {
    float duration = 0.0f;           // seconds
    float positionAmplitude = 0.0f;  // world units along the camera's own axes
    float rotationAmplitude = 0.0f;  // degrees about the camera's own axes
    float frequency = 0.0f;          // swings per second
};

// Stand-in for the camera-shake package's entry point, one per world
// (World::System<CameraShake>()). It starts presets on the CameraShaker components of the scene
// and records every request, in order, for tests and the headless player.
class CameraShake final : public WorldSystem {
public:
    explicit CameraShake(World&) {}

    // The current world's package.
    static CameraShake& Current();
    // The preset's parameters; None (or a number that is no preset) gives all zeros.
    static CameraShakeParameters Parameters(CameraShakePreset preset);
    static bool IsPreset(CameraShakePreset preset);

    // Starts the preset on every enabled shaker on an active object, in scene order. None is
    // recorded and shakes nothing; a number that is no preset is refused with a warning and not
    // recorded.
    void ShakeAll(CameraShakePreset preset);
    const std::vector<CameraShakePreset>& Requests() const { return _requests; }
    void ClearRequests() { _requests.clear(); }

private:
    std::vector<CameraShakePreset> _requests;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CameraShakePreset, None, Recoil, Impact, Explosion);
