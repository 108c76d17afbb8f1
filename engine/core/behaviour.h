#pragma once

#include "engine/async/routine.h"
#include "engine/core/game_object.h"

#include <vector>

namespace engine {

// A component with an enabled flag and per-frame hooks. The world calls, each frame, Start (once,
// before the first update), FixedUpdate (per 0.02 s fixed step), Update and LateUpdate, while the
// behaviour is enabled and its object active. Routines started here end when the object is
// deactivated or destroyed, not when the behaviour is merely disabled.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabledCalled; }

    // Runs the routine at once up to its first wait. Logs and returns an empty handle when the
    // object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

protected:
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class Component;
    friend class RoutineScheduler;

    bool EnabledSelf() const override { return _enabled; }

    bool _enabled = true;
    bool _started = false;
    int _slot = -1;         // index in the world's update list, -1 when not there
    int _pendingSlot = -1;  // index in the world's pending-start list, -1 when not there
    std::vector<std::weak_ptr<detail::RoutineState>> _routines;
};

}  // namespace engine
