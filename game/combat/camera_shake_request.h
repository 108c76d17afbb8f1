#pragma once

#include "engine/core/event.h"
#include "game/player/camera_controller.h"

namespace Corvane {

// Where hits and blasts ask the aim camera for a shake. The camera rig subscribes while it lives;
// with nobody listening a request shakes nothing. Raised from the physics step's contact events.
class CameraShakeRequest final {
public:
    static engine::Event<EShakeType> Requested;

    // None is not passed on: it shakes nothing.
    static void Shake(EShakeType type);
};

}  // namespace Corvane
