#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/math/vector.h"

namespace Corvane {
class BaseEnemy;
}

namespace corvane_app {

// Plays the current level headless the way a player does: presses the aim button (the pointer
// down that also starts the camera drag), drags the view onto the nearest living enemy, releases
// to fire once the tank is up and the view is on target, and waits for the tank to be back in
// cover with a loaded magazine before the next shot. Lives in the kept scene, so it carries on
// across level loads; it does nothing while there is no level, no tank or no camera.
class LevelAutopilot final : public engine::Behaviour {
public:
    // Degrees from the aim to the target within which it fires.
    float aimTolerance = 0.4f;

    int ShotsFired() const { return _shotsFired; }

    // A new autopilot on an object of the kept scene.
    static LevelAutopilot* Spawn();

protected:
    void Update() override;

private:
    enum class Phase { Idle, Aiming };

    void BeginShot();
    void ContinueShot();
    Corvane::BaseEnemy* NearestEnemy() const;

    Phase _phase = Phase::Idle;
    engine::Ref<Corvane::BaseEnemy> _target;
    engine::Vector2 _pressPosition{0.0f};
    engine::Vector3 _pressAngles{0.0f};  // the operator's signed pitch and yaw at the press
    int _framesAiming = 0;
    int _shotsFired = 0;
};

}  // namespace corvane_app
