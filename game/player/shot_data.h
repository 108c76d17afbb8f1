#pragma once

#include "engine/math/vector.h"

namespace Corvane {

// One bullet of a skill volley; a volley lists them in firing order.
struct ShotData {
    // Seconds of scaled time before this bullet, counted from the previous one (from the start of
    // the volley for the first).
    float delay = 0.0f;
    // Added to the aim camera's world position to place the bullet; in world axes, not turned with
    // the camera.
    engine::Vector3 posOffset{0.0f};
};

}  // namespace Corvane
