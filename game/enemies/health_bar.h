#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/tween/sequence.h"

namespace engine {
class Transform;
}

namespace Corvane {

// A small world-space bar above an enemy: the red fill drops to the health at once, the orange
// fill trails after it, and the bar always faces the aim camera.
class HealthBar final : public engine::Behaviour {
public:
    // Seconds the orange fill waits after a hit, then seconds it takes to catch up.
    static constexpr float kTrailDelay = 0.5f;
    static constexpr float kTrailDuration = 0.5f;

    // Editor settings: fills scaled on local X; either may be none.
    engine::Ref<engine::Transform> _redTf;
    engine::Ref<engine::Transform> _orangeTf;

    // Shows the bar at `ratio` (clamped into 0..1). A trail still running is dropped where it is,
    // so the new trail starts from there.
    void SetHealthRatio(float ratio);
    void Hide();

protected:
    // After the camera has moved this frame.
    void LateUpdate() override;

private:
    engine::SequenceHandle _sequence;
};

}  // namespace Corvane
